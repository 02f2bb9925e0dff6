#include "platform/prefs/durable_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>

namespace dh {
namespace {

// Reads errno before the string building below can change it, so it has to be called directly
// after the call that failed.
std::string ErrnoText(std::string_view what, const std::filesystem::path& path) {
    const int code = errno;
    return std::string(what) + " '" + path.string() + "': " + std::generic_category().message(code);
}

// Closes the descriptor on every exit path.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // close() can report a delayed write error, so callers that wrote check it.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// O_CLOEXEC keeps the descriptor out of programs started with exec. mode matters only when flags
// contain O_CREAT.
int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// write() may take fewer bytes than it was given, so the view is advanced by the count it returns:
// of 10000 bytes with 4096 written, 5904 remain for the next pass. Empty content succeeds without
// a call. On false, errno still holds the reason for ErrnoText.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Whether `path` still names the file open as `fd` (not removed or replaced meanwhile).
bool NamesOpenFile(const std::string& path, int fd) {
    struct stat named {
    }, open{};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

// Makes the rename itself durable: without it a power loss can bring back the old directory entry.
std::optional<std::string> SyncDirectory(const std::filesystem::path& dir) {
    FileDescriptor fd(OpenRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY));
    if (!fd.valid()) return ErrnoText("cannot open folder", dir);
    if (::fsync(fd.get()) != 0) return ErrnoText("cannot sync folder", dir);
    return std::nullopt;
}

}  // namespace

FileReadResult ReadWholeFile(const std::filesystem::path& path) {
    FileDescriptor fd(OpenRetrying(path.c_str(), O_RDONLY));
    if (!fd.valid()) {
        // An empty result has the default status Missing. Other causes, such as denied permission,
        // must stay distinct as Failed, because the settings store would otherwise start empty and
        // later save over a file that exists.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return {FileReadResult::Status::Failed, ErrnoText("cannot open", path)};
    }
    std::string content;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {FileReadResult::Status::Failed, ErrnoText("cannot read", path)};
        }
        // Zero means end of file. A short read does not, so the loop goes on after one.
        if (got == 0) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    return {FileReadResult::Status::Read, std::move(content)};
}

std::optional<std::string> WriteFileDurably(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return "cannot create folder '" + dir.string() + "': " + ec.message();

    // Same folder as the target so the rename cannot cross file systems; a unique name so a second
    // writer cannot truncate or rename our half-written file. mkostemp creates it owner-only (0600),
    // which suits per-user settings.
    // The temporary file is locked while it is written, so a later load can tell one left by a
    // writer that was killed (unlocked: removed) from one still being written (locked: kept).
    std::string tempName;
    FileDescriptor fd(-1);
    for (int attempt = 0;; ++attempt) {
        tempName = path.string() + std::string(kTemporarySuffix) + "XXXXXX";
        int tempFd;
        do tempFd = ::mkostemp(tempName.data(), O_CLOEXEC);
        while (tempFd < 0 && errno == EINTR);
        if (tempFd < 0) return ErrnoText("cannot create", tempName);
        FileDescriptor candidate(tempFd);
        int locked;
        do locked = ::flock(tempFd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        // A load may have taken it for a stale one before the lock: then it is gone; make another.
        if (locked == 0 && NamesOpenFile(tempName, tempFd)) {
            fd = std::move(candidate);
            break;
        }
        if (locked != 0) ::unlink(tempName.c_str());
        if (attempt == 8) return "cannot keep a temporary file beside '" + path.string() + "'";
    }
    const std::filesystem::path temp = tempName;

    // Raw write() has no user-space buffer, so fsync alone flushes the content to the device.
    std::optional<std::string> error;
    if (!WriteAll(fd.get(), content))
        error = ErrnoText("cannot write", temp);
    else if (::fsync(fd.get()) != 0)
        error = ErrnoText("cannot sync", temp);
    // Renamed while still open, so still locked: closed first, a load could take it for a killed
    // writer's. After a good fsync the close has nothing left to report.
    else if (::rename(temp.c_str(), path.c_str()) != 0)
        error = ErrnoText("cannot rename onto", path);
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    return SyncDirectory(dir);
}

namespace {
constexpr time_t kFreshSeconds = 10;
}  // namespace

int RemoveStaleTemporaries(const std::filesystem::path& path) {
    std::filesystem::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    const std::string prefix = path.filename().string() + std::string(kTemporarySuffix);
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string found = it->path().string();
        FileDescriptor fd(OpenRetrying(found.c_str(), O_RDONLY | O_NOFOLLOW));
        if (!fd.valid()) continue;
        // Locked: a writer is at work on it. Unlocked: its writer is gone, as is any use for it;
        // except an empty one made a moment ago, whose writer may not have locked it yet.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0 || (st.st_size == 0 && ::time(nullptr) - st.st_mtime < kFreshSeconds))
            continue;
        if (NamesOpenFile(found, fd.get()) && ::unlink(found.c_str()) == 0) ++removed;
    }
    return removed;
}

SetAsideResult SetFileAside(const std::filesystem::path& path) {
    for (unsigned n = 1;; ++n) {
        std::filesystem::path candidate = path;
        candidate += ".damaged-" + std::to_string(n);
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(candidate, ec);
        if (status.type() != std::filesystem::file_type::not_found) {
            if (ec) return {std::nullopt, "cannot check '" + candidate.string() + "': " + ec.message()};
            continue;  // an earlier damaged copy: keep it
        }
        if (::rename(path.c_str(), candidate.c_str()) != 0)
            return {std::nullopt, ErrnoText("cannot rename", path)};
        return {std::move(candidate), {}};
    }
}

SetAsideResult KeepCopyAside(const std::filesystem::path& path, std::string_view content) {
    for (unsigned n = 1;; ++n) {
        std::filesystem::path candidate = path;
        candidate += ".damaged-" + std::to_string(n);
        // O_EXCL makes taking the name atomic: an existing copy is skipped, never truncated.
        FileDescriptor fd(OpenRetrying(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
        if (!fd.valid()) {
            if (errno == EEXIST) continue;
            return {std::nullopt, ErrnoText("cannot create", candidate)};
        }
        std::string error;
        if (!WriteAll(fd.get(), content))
            error = ErrnoText("cannot write", candidate);
        else if (::fsync(fd.get()) != 0)
            error = ErrnoText("cannot sync", candidate);
        else if (!fd.Close())
            error = ErrnoText("cannot close", candidate);
        if (!error.empty()) {
            ::unlink(candidate.c_str());
            return {std::nullopt, std::move(error)};
        }
        std::filesystem::path dir = path.parent_path();
        if (dir.empty()) dir = ".";
        if (auto syncError = SyncDirectory(dir)) return {std::nullopt, std::move(*syncError)};
        return {std::move(candidate), {}};
    }
}

}  // namespace dh
