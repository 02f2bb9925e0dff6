#include "platform/prefs/file_key_value_store.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/prefs/durable_file.h"
#include "platform/prefs/prefs_json.h"

namespace dh {

FileKeyValueStore::FileKeyValueStore(std::filesystem::path path, Log& log) : path_(std::move(path)), log_(log) {
    Load();
}

void FileKeyValueStore::Store(std::string_view key, int32_t value) {
    MemoryKeyValueStore::Store(key, value);
    Save();
}

void FileKeyValueStore::Erase(std::string_view key) {
    MemoryKeyValueStore::Erase(key);
    Save();
}

void FileKeyValueStore::Load() {
    FileReadResult file = ReadWholeFile(path_);
    if (file.status == FileReadResult::Status::Missing) return;

    std::string problem;
    if (file.status == FileReadResult::Status::Failed) {
        problem = std::move(file.content);
    } else {
        auto decoded = DecodePrefsJson(file.content);
        if (auto* entries = std::get_if<PrefsEntries>(&decoded)) {
            for (const auto& [key, value] : *entries) MemoryKeyValueStore::Store(key, value);
            return;
        }
        problem = std::get<std::string>(std::move(decoded));
    }

    // Moved, not deleted or overwritten: whatever is in there may still be worth recovering by hand.
    const SetAsideResult aside = SetFileAside(path_);
    const std::string head = "saved settings '" + path_.string() + "' are damaged (" + problem + "); ";
    if (aside.moved_to)
        log_.Warning(head + "moved to '" + aside.moved_to->string() + "', starting with defaults");
    else
        log_.Warning(head + "could not move them aside (" + aside.error + "), starting with defaults");
}

void FileKeyValueStore::Save() {
    const std::optional<std::string> error = WriteFileDurably(path_, EncodePrefsJson(Entries()));
    NoteWrite(error ? *error : std::string_view());
    if (error) log_.Error("could not save settings: " + *error + "; the change is kept in memory until the next save");
}

}  // namespace dh
