/*
 * Tracks changes to the saved settings and copies them to browser storage in batches.
 */
#include "web_saves.h"

#include "web_page.h"

namespace dh::web {

void BrowserSavedSettings::Store(std::string_view key, int32_t value) {
    FileKeyValueStore::Store(key, value);
    dirty_ = true;
}

void BrowserSavedSettings::Erase(std::string_view key) {
    FileKeyValueStore::Erase(key);
    dirty_ = true;
}

void BrowserSavedSettings::Flush() {
    if (dirty_ && !copying_) StartCopy();
}

void BrowserSavedSettings::StartCopy() {
    // Cleared before the copy begins, so a write during it sets the flag again.
    dirty_ = false;
    copying_ = true;
    SyncSaves([this](bool) {
        copying_ = false;
        Flush();  // writes made while this copy ran
    });
}

}  // namespace dh::web
