#pragma once
// Saved settings kept in a JSON file. Every change rewrites the file durably before the call returns;
// a failed write is reported by WriteFailed() and the change stays in memory, to be saved by the next
// one. The log hears when saving stops working and when it works again, not every failed write.
// Loading never fails, and says what went wrong once in the log:
// - temporary files a killed writer left beside the file are removed (not those being written);
// - a missing file is an empty store;
// - a file that cannot be read (I/O or permission error) is left untouched and never written over:
//   the store runs from defaults in memory and every save reports a failed write;
// - a file that is not a settings object at all is renamed to "<file>.damaged-N" (kept so someone can
//   look at it) and the store starts empty;
// - a settings object with some values that are not 32-bit integers keeps its other keys; a copy of
//   the original goes to "<file>.damaged-N" and the file is rewritten without the odd values.
// One store object per file in a process, not for use from several threads; several processes may
// save the same file at once without corrupting it.

#include <filesystem>

#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh {

class FileKeyValueStore : public MemoryKeyValueStore {
  public:
    FileKeyValueStore(std::filesystem::path path, Log& log);
    FileKeyValueStore(const FileKeyValueStore&) = delete;
    FileKeyValueStore& operator=(const FileKeyValueStore&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  protected:
    void Store(std::string_view key, int32_t value) override;
    void Erase(std::string_view key) override;

  private:
    void Load();
    void Save();

    std::filesystem::path path_;
    Log& log_;
    bool unreadable_ = false;
};

}  // namespace dh
