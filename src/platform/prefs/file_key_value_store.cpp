#include "platform/prefs/file_key_value_store.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/prefs/durable_file.h"
#include "platform/prefs/prefs_json.h"

namespace dh {

FileKeyValueStore::FileKeyValueStore(std::filesystem::path path, Log& log)
    : path_(std::move(path)), log_(log) {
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
    if (const int removed = RemoveStaleTemporaries(path_))
        log_.Info("removed " + std::to_string(removed) + " unfinished save file(s) of '" + path_.string() +
                  "' left by a game that was stopped while saving");
    FileReadResult file = ReadWholeFile(path_);
    if (file.status == FileReadResult::Status::Missing) return;
    if (file.status == FileReadResult::Status::Failed) {
        // The file may be perfectly good behind a passing I/O or permission fault: moving it aside or
        // saving defaults over it would lose it. Leave it as it is for this session.
        unreadable_ = true;
        log_.Error("could not read saved settings (" + file.content +
                   "); the file is left as it is and changes will not be saved to it this session");
        return;
    }

    auto decoded = DecodePrefsJson(file.content);
    if (auto* problem = std::get_if<std::string>(&decoded)) {
        // Moved, not deleted or overwritten: whatever is in there may still be worth recovering by hand.
        const SetAsideResult aside = SetFileAside(path_);
        const std::string head = "saved settings '" + path_.string() + "' are damaged (" + *problem + "); ";
        if (aside.movedTo)
            log_.Warning(head + "moved to '" + aside.movedTo->string() + "', starting with defaults");
        else
            log_.Warning(head + "could not move them aside (" + aside.error + "), starting with defaults");
        return;
    }

    const DecodedPrefs& prefs = std::get<DecodedPrefs>(decoded);
    for (const auto& [key, value] : prefs.entries) MemoryKeyValueStore::Store(key, value);
    if (prefs.rejected.empty()) return;

    std::string dropped;
    for (const std::string& line : prefs.rejected) dropped += (dropped.empty() ? "" : "; ") + line;
    const std::string head = "saved settings '" + path_.string() + "': dropped " + dropped + "; ";
    // The original goes aside as a copy first, so a crash before the rewrite still leaves the full file.
    const SetAsideResult aside = KeepCopyAside(path_, file.content);
    if (!aside.movedTo) {
        log_.Warning(head + "could not keep a copy (" + aside.error + "), so the file is left as it is");
        return;
    }
    log_.Warning(head + "the original is kept in '" + aside.movedTo->string() + "'");
    Save();
}

void FileKeyValueStore::Save() {
    if (unreadable_) {
        NoteWrite("not saved: '" + path_.string() + "' could not be read when the game started");
        return;
    }
    const bool wasFailing = WriteFailed();
    const std::optional<std::string> error = WriteFileDurably(path_, EncodePrefsJson(Entries()));
    NoteWrite(error ? *error : std::string_view());
    // Said once when saving stops working and once when it works again, not on every change.
    if (error && !wasFailing)
        log_.Error("could not save settings: " + *error +
                   "; changes are kept in memory and every later change tries again");
    if (!error && wasFailing) log_.Warning("settings are saved again in '" + path_.string() + "'");
}

}  // namespace dh
