#pragma once
// Saved settings in the browser: the normal settings file, in a folder the page keeps in its
// storage (IndexedDB). The file store writes the in-memory copy of the folder at once; after any
// frame in which it wrote, Flush() copies the folder to storage. One copy runs at a time: a
// write during a copy marks the folder dirty and the next copy starts when that one ends.

#include <filesystem>

#include "platform/prefs/file_key_value_store.h"

namespace dh::web {

class BrowserSavedSettings final : public FileKeyValueStore {
  public:
    BrowserSavedSettings(std::filesystem::path path, Log& log) : FileKeyValueStore(std::move(path), log) {}

    // After the frame: starts a copy to storage if anything was written since the last one began.
    void Flush();
    bool copying() const { return copying_; }

  protected:
    void Store(std::string_view key, int32_t value) override;
    void Erase(std::string_view key) override;

  private:
    void StartCopy();

    bool dirty_ = true;  // loading may have set a damaged file aside: copy that once too
    bool copying_ = false;
};

}  // namespace dh::web
