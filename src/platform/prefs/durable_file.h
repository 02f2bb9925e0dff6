#pragma once
// Whole-file reads and crash-safe whole-file replacement (POSIX).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dh {

struct FileReadResult {
    enum class Status { Missing, Read, Failed } status = Status::Missing;
    std::string content;  // Read: the bytes; Failed: why
};

// Missing covers a path whose folder does not exist either.
FileReadResult ReadWholeFile(const std::filesystem::path& path);

// Replaces the file at path with content so that after a crash at any moment it holds either the old
// or the new content, and the new content survives a power loss once this returns. Creates missing
// folders. Returns an empty optional on success, else why it failed (the old file is untouched).
// Each call writes its own uniquely named temporary file, so two processes saving the same file at
// once each replace it whole: the last rename wins and neither corrupts the other.
std::optional<std::string> WriteFileDurably(const std::filesystem::path& path, std::string_view content);

// The temporary files of a write are named "<path>" + this + six random characters.
inline constexpr std::string_view kTemporarySuffix = ".tmp-";

// Removes the temporary files a write of `path` left when its process was killed, and returns how
// many. A temporary file still being written (locked by another process) is left alone, and so is
// an empty one made in the last seconds (its writer may be about to lock it).
int RemoveStaleTemporaries(const std::filesystem::path& path);

// Renames path to the first free "<path>.damaged-N" (N = 1, 2, ...) and returns that name, or why it
// could not. Never replaces an earlier copy.
struct SetAsideResult {
    std::optional<std::filesystem::path> moved_to;
    std::string error;
};
SetAsideResult SetFileAside(const std::filesystem::path& path);

// Writes content durably to the first free "<path>.damaged-N", leaving path itself alone. Never
// replaces an earlier copy, even one another process creates at the same moment.
SetAsideResult KeepCopyAside(const std::filesystem::path& path, std::string_view content);

}  // namespace dh
