/*
 * Keeps settings in an ordered map, so Entries() comes out sorted by key without a sort of its
 * own.
 */
#include "platform/prefs/memory_key_value_store.h"

namespace dh {

std::vector<std::pair<std::string, int32_t>> MemoryKeyValueStore::Entries() const {
    return {entries_.begin(), entries_.end()};
}

std::optional<int32_t> MemoryKeyValueStore::Find(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void MemoryKeyValueStore::Store(std::string_view key, int32_t value) {
    // Looks up by view first, so a key string is built only for a new entry.
    auto it = entries_.find(key);
    if (it == entries_.end())
        entries_.emplace(std::string(key), value);
    else
        it->second = value;
}

void MemoryKeyValueStore::Erase(std::string_view key) {
    // Erasing an absent key does nothing.
    auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
}

}  // namespace dh
