#pragma once
// Saved settings: 32-bit integers by UTF-8 key. Every change is durable before the call returns
// (for the file-backed store). Observers hear every write, e.g. the simulator's trace.
// A change whose write failed stays in memory; callers that must know (the simulator) ask WriteFailed().

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dh {

class KeyValueStore {
  public:
    // value is empty when the key was deleted.
    using Observer = std::function<void(std::string_view key, std::optional<int32_t> value)>;

    virtual ~KeyValueStore() = default;

    bool HasKey(std::string_view key) const { return Find(key).has_value(); }
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const { return Find(key).value_or(fallback); }
    void SetInt(std::string_view key, int32_t value);
    void DeleteKey(std::string_view key);
    // Every stored entry, ordered by key.
    virtual std::vector<std::pair<std::string, int32_t>> Entries() const = 0;

    void SetObserver(Observer observer) { observer_ = std::move(observer); }

    // True from a failed write until a later write succeeds; memory stores never fail.
    bool WriteFailed() const { return !lastWriteError_.empty(); }
    // Why the last write failed (empty when it did not).
    const std::string& LastWriteError() const { return lastWriteError_; }
    // Failed writes over the store's life; never goes back down.
    int WriteFailureCount() const { return writeFailureCount_; }

  protected:
    // Stores that write somewhere report each write's outcome: empty on success, else why not.
    void NoteWrite(std::string_view error);

    virtual std::optional<int32_t> Find(std::string_view key) const = 0;
    virtual void Store(std::string_view key, int32_t value) = 0;
    virtual void Erase(std::string_view key) = 0;

  private:
    Observer observer_;
    std::string lastWriteError_;
    int writeFailureCount_ = 0;
};

}  // namespace dh
