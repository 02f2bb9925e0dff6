#pragma once
// Saved settings held in memory only: tests, the simulator, and the base of the file-backed store.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/prefs/key_value_store.h"

namespace dh {

class MemoryKeyValueStore : public KeyValueStore {
  public:
    std::vector<std::pair<std::string, int32_t>> Entries() const override;

  protected:
    std::optional<int32_t> Find(std::string_view key) const override;
    void Store(std::string_view key, int32_t value) override;
    void Erase(std::string_view key) override;

  private:
    // std::less<> so lookups by string_view do not build a std::string.
    std::map<std::string, int32_t, std::less<>> entries_;
};

}  // namespace dh
