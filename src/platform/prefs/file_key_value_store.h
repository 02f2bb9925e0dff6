#pragma once
// Saved settings kept in a JSON file. Every change rewrites the file durably before the call returns;
// a failed write is logged and the change stays in memory, to be saved by the next one.
// Loading never fails: a missing file is an empty store, and a damaged one is renamed to
// "<file>.damaged-N" (kept so someone can look at it) and the store starts empty, with one warning in the log.
// One store per file; not for use from several threads.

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
};

}  // namespace dh
