#include "platform/prefs/key_value_store.h"

namespace dh {

// The observer runs after the store so it reads the new state (and, for files, after it is durable).
void KeyValueStore::SetInt(std::string_view key, int32_t value) {
    Store(key, value);
    if (observer_) observer_(key, value);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    Erase(key);
    if (observer_) observer_(key, std::nullopt);
}

void KeyValueStore::NoteWrite(std::string_view error) {
    lastWriteError_ = error;
    if (!error.empty()) ++writeFailureCount_;
}

}  // namespace dh
