// The store contract, run on every implementation.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/prefs/file_key_value_store.h"
#include "platform/prefs/memory_key_value_store.h"
#include "temp_dir.h"

namespace dh {
namespace {

// Only declared, so a store type without its own specialization fails to compile.
template <typename Store>
struct StoreFixture;

template <>
struct StoreFixture<MemoryKeyValueStore> {
    MemoryKeyValueStore store;
};

template <>
struct StoreFixture<FileKeyValueStore> {
    // The store takes its path from dir and reports to log, so both must be declared before it and
    // outlive it.
    test::TempDir dir;
    Log log;
    FileKeyValueStore store{dir / "prefs.json", log};
};

template <typename Store>
class KeyValueStoreTest : public testing::Test {
  protected:
    StoreFixture<Store> fixture;
    // Tests go through the interface, so they see only what every implementation offers. The
    // reference is bound from fixture, which must stay declared above it.
    KeyValueStore& store_ = fixture.store;
};

using StoreTypes = testing::Types<MemoryKeyValueStore, FileKeyValueStore>;
TYPED_TEST_SUITE(KeyValueStoreTest, StoreTypes);

using Entries = std::vector<std::pair<std::string, int32_t>>;

TYPED_TEST(KeyValueStoreTest, SetGetOverwriteAndDelete) {
    KeyValueStore& store = this->store_;
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(store.GetInt("volume", 7), 7);
    // The fallback 7 from the previous call was returned, not stored: without an explicit fallback
    // the missing key reads as 0.
    EXPECT_EQ(store.GetInt("volume"), 0);

    store.SetInt("volume", 3);
    store.SetInt("volume", -4);
    store.SetInt("Level", 0);  // zero is a value, not absence
    store.SetInt("level", 2);
    EXPECT_TRUE(store.HasKey("volume"));
    EXPECT_EQ(store.GetInt("volume", 7), -4);
    EXPECT_TRUE(store.HasKey("Level"));
    EXPECT_EQ(store.GetInt("Level", 9), 0);
    // Keys are case-sensitive and come back in byte order, 'L' (0x4c) before 'l' (0x6c).
    EXPECT_EQ(store.Entries(), (Entries{{"Level", 0}, {"level", 2}, {"volume", -4}}));

    store.DeleteKey("volume");
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(store.GetInt("volume", 7), 7);
    EXPECT_EQ(store.Entries(), (Entries{{"Level", 0}, {"level", 2}}));
}

TYPED_TEST(KeyValueStoreTest, ObserverHearsEachChangeAfterItApplies) {
    KeyValueStore& store = this->store_;
    struct Heard {
        std::string key;
        std::optional<int32_t> value;
        bool presentWhenHeard;
        int32_t readWhenHeard;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
    store.SetObserver([&](std::string_view key, std::optional<int32_t> value) {
        // Reading the store inside the callback requires the change to be applied already and
        // allows no lock that a nested read would block on; a deletion arrives as nullopt.
        heard.push_back({std::string(key), value, store.HasKey(key), store.GetInt(key, -1)});
    });

    store.SetInt("coins", 10);
    // Setting the same value again still notifies.
    store.SetInt("coins", 10);
    store.DeleteKey("coins");

    EXPECT_EQ(heard,
              (std::vector<Heard>{
                  {"coins", 10, true, 10}, {"coins", 10, true, 10}, {"coins", std::nullopt, false, -1}}));
}

}  // namespace
}  // namespace dh
