/*
 * Runs the file-backed store against real files in a temporary directory: round trips, damaged
 * content, paths that cannot be read, failing writes and leftover temporary files. The fixture
 * gives each test a fresh directory, settings path and log, whose sink also notes levels so that a
 * warning can be told from an error. Tests of loading put bytes on disk before constructing a
 * store, because the constructor is what reads, sets aside and cleans up. A second store opened on
 * the same path then shows what reached the disk rather than what is held in memory.
 */
#include "platform/prefs/file_key_value_store.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "temp_dir.h"

namespace dh {
namespace {

using namespace std::string_literals;
using Entries = std::vector<std::pair<std::string, int32_t>>;

// A log that also remembers each line's level.
struct RecordingLog {
    Log log;
    std::vector<LogLevel> levels;
    RecordingLog() {
        // The sink captures this and keeps pushing into the object it was made in, so a
        // RecordingLog has to stay where it was constructed; the fixture holds it as a member.
        log.AddSink([this](LogLevel level, std::string_view) { levels.push_back(level); });
    }
};

// Member order matters: file is built from dir, and log refers into recorded. With reverse
// destruction, dir goes last, after the log.
class FileKeyValueStoreTest : public testing::Test {
  protected:
    test::TempDir dir;
    std::filesystem::path file = dir / "prefs.json";
    RecordingLog recorded;
    Log& log = recorded.log;
};

TEST_F(FileKeyValueStoreTest, UnusualKeysAndExtremeValuesSurviveReopening) {
    const Entries written = {
        {"", 1},
        {"plain", std::numeric_limits<int32_t>::min()},
        {"with \"quotes\"", std::numeric_limits<int32_t>::max()},
        {"back\\slash\\", -1},
        {"line\nbreak\r\ttab", 0},
        {"nul\0inside"s, 5},
        {"\x01\x1f control", 6},
        {"caf\xc3\xa9", 7},   // é precomposed ...
        {"cafe\xcc\x81", 8},  // ... and decomposed stay two keys
        {"\xe5\xa4\xa7\xe5\x8e\x85 \xf0\x9f\x97\xa1\xef\xb8\x8f", 9},
        {"{\"looks\": [\"like\", json]}", 10},
        {"\\u0041 is not A", 11},
        {std::string(5000, 'k'), 12},
    };
    {
        // The inner scope ends this store before the next one opens, so the values compared below
        // can only come from the file.
        FileKeyValueStore store(file, log);
        for (const auto& [key, value] : written) store.SetInt(key, value);
    }
    FileKeyValueStore reopened(file, log);
    Entries expected = written;
    // Entries() is expected in byte order of the keys, so the list is sorted the same way: the
    // decomposed form of "café" comes before the precomposed one because its 'e' (0x65) is below
    // 0xc3.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(reopened.Entries(), expected);
    EXPECT_EQ(reopened.GetInt("nul\0inside"s), 5);
    EXPECT_FALSE(reopened.HasKey("nul"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileKeyValueStoreTest, ChangesPersistAcrossStoreObjectsAsReadableJson) {
    {
        FileKeyValueStore store(file, log);
        store.SetInt("music", 1);
        store.SetInt("sound", 0);
        store.SetInt("music", 3);
    }
    {
        FileKeyValueStore store(file, log);
        EXPECT_EQ(store.Entries(), (Entries{{"music", 3}, {"sound", 0}}));
        store.DeleteKey("music");
    }
    FileKeyValueStore store(file, log);
    EXPECT_EQ(store.Entries(), (Entries{{"sound", 0}}));

    const std::string text = test::ReadBytes(file);
    EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json({{"sound", 0}}));
    EXPECT_NE(text.find('\n'), std::string::npos) << "one entry per line, for people reading it";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileKeyValueStoreTest, MissingFileAndFolderAreAnEmptyStoreCreatedOnFirstWrite) {
    const auto nested = dir / "not" / "yet" / "prefs.json";
    FileKeyValueStore store(nested, log);
    EXPECT_TRUE(store.Entries().empty());
    // Opening must not create the folder; it appears with the first SetInt.
    EXPECT_FALSE(std::filesystem::exists(nested.parent_path()));

    store.SetInt("level", 4);
    // The first store is still alive here, so SetInt must have finished the write before
    // returning, not left it to the destructor.
    EXPECT_EQ(FileKeyValueStore(nested, log).GetInt("level"), 4);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileKeyValueStoreTest, LeftoverTempFileFromACrashIsIgnored) {
    FileKeyValueStore(file, log).SetInt("kept", 1);
    auto temp = file;
    temp += ".tmp";
    test::WriteBytes(temp, "{\"half-writ");

    FileKeyValueStore store(file, log);
    EXPECT_EQ(store.Entries(), (Entries{{"kept", 1}}));
    store.SetInt("next", 2);
    EXPECT_EQ(FileKeyValueStore(file, log).Entries(), (Entries{{"kept", 1}, {"next", 2}}));
    EXPECT_TRUE(log.Lines().empty());
}

struct DamagedCase {
    const char* name;
    std::string bytes;
};
// Test lists show the case by name, not as a dump of the struct's bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedFileTest : public FileKeyValueStoreTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, IsSetAsideAndTheStoreStartsEmptyWithOneWarning) {
    const std::string& bytes = GetParam().bytes;
    test::WriteBytes(file, bytes);

    FileKeyValueStore store(file, log);
    EXPECT_TRUE(store.Entries().empty());

    auto aside = file;
    aside += ".damaged-1";
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(test::ReadBytes(aside), bytes);
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(recorded.levels, std::vector<LogLevel>{LogLevel::Warning});
    // The closing quote pins the match to the settings path itself: inside the copy's path the
    // same text is followed by ".damaged-1", not by a quote.
    EXPECT_TRUE(log.Contains(file.string() + "'"));
    EXPECT_TRUE(log.Contains(aside.string()));

    store.SetInt("fresh", 1);
    EXPECT_EQ(FileKeyValueStore(file, log).Entries(), (Entries{{"fresh", 1}}));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(test::ReadBytes(aside), bytes);
}

// An existing empty file counts as damage, unlike a missing one. 1e400 exceeds the largest double
// (about 1.8e308), so the whole file is set aside although "music" holds a good value.
INSTANTIATE_TEST_SUITE_P(
    Prefs, DamagedFileTest,
    testing::Values(DamagedCase{"Empty", ""}, DamagedCase{"Garbage", "\x89PNG\r\n\x1a\n not settings"},
                    DamagedCase{"Truncated", "{\n  \"music\": 1,\n  \"sou"},
                    DamagedCase{"TrailingGarbage", "{\"music\": 1} x"}, DamagedCase{"Array", "[1, 2]"},
                    DamagedCase{"Number", "42"}, DamagedCase{"InvalidUtf8Key", "{\"\xff\xfe\": 1}"},
                    DamagedCase{"OverlongUtf8Key", "{\"\xc0\xaf\": 1}"},
                    DamagedCase{"NumberBeyondDouble", "{\"music\": 1, \"sound\": 1e400}"}),
    [](const testing::TestParamInfo<DamagedCase>& param) { return std::string(param.param.name); });

// A sound settings object where some values are not 32-bit integers.
struct BadValueCase {
    const char* name;
    std::string bytes;
    // Sorted by key, since it is compared directly with Entries().
    Entries kept;
    const char* droppedKey;
};
void PrintTo(const BadValueCase& c, std::ostream* os) {
    *os << c.name;
}

class BadValueTest : public FileKeyValueStoreTest, public testing::WithParamInterface<BadValueCase> {};

TEST_P(BadValueTest, KeepsTheOtherKeysDropsTheValueWithOneWarningAndKeepsACopy) {
    const BadValueCase& param = GetParam();
    test::WriteBytes(file, param.bytes);

    FileKeyValueStore store(file, log);
    EXPECT_EQ(store.Entries(), param.kept);
    ASSERT_EQ(recorded.levels, std::vector<LogLevel>{LogLevel::Warning});
    EXPECT_TRUE(log.Contains(file.string()));
    // The quotes keep a one-letter key such as a or b from matching a letter elsewhere in the
    // message.
    EXPECT_TRUE(log.Contains("\""s + param.droppedKey + "\""));

    auto aside = file;
    aside += ".damaged-1";
    // Here the original bytes are copied aside and the file is rewritten with the good keys,
    // whereas unparseable content is moved away and leaves no file until the next save.
    EXPECT_EQ(test::ReadBytes(aside), param.bytes);
    EXPECT_TRUE(log.Contains(aside.string()));
    EXPECT_FALSE(store.WriteFailed());

    // The file itself now holds only the good keys, so the next start is quiet and makes no second copy.
    FileKeyValueStore reopened(file, log);
    EXPECT_EQ(reopened.Entries(), param.kept);
    EXPECT_EQ(log.Lines().size(), 1u);
    auto second = file;
    second += ".damaged-2";
    EXPECT_FALSE(std::filesystem::exists(second));
}

// The limits are tested from both sides: 2147483647 and -2147483648 stay, one step beyond each is
// dropped. 1.0 is dropped too, so the written form counts and not just the numeric value. Where
// kept is empty, the rewritten file must load as a sound empty object, or the reopening would log
// a second line.
INSTANTIATE_TEST_SUITE_P(
    Prefs, BadValueTest,
    testing::Values(
        BadValueCase{"StringAmongGood",
                     R"({"Coins": "lots", "Level": 3, "Skin": 2})",
                     {{"Level", 3}, {"Skin", 2}},
                     "Coins"},
        BadValueCase{"FloatAmongGood", R"({"a": 1, "b": 2.5, "c": 3})", {{"a", 1}, {"c", 3}}, "b"},
        BadValueCase{"IntegralFloat", R"({"music": 1.0})", {}, "music"},
        BadValueCase{"Bool", R"({"music": true, "sound": 0})", {{"sound", 0}}, "music"},
        BadValueCase{"Null", R"({"music": null, "sound": 1})", {{"sound", 1}}, "music"},
        BadValueCase{"Nested", R"({"a": {"b": 1}, "c": -1})", {{"c", -1}}, "a"},
        BadValueCase{
            "AboveInt32", R"({"music": 2147483648, "max": 2147483647})", {{"max", 2147483647}}, "music"},
        BadValueCase{
            "BelowInt32", R"({"music": -2147483649, "min": -2147483648})", {{"min", -2147483648}}, "music"},
        BadValueCase{"BeyondInt64", R"({"music": 99999999999999999999})", {}, "music"}),
    [](const testing::TestParamInfo<BadValueCase>& param) { return std::string(param.param.name); });

// Something at the settings path that exists but cannot be read. Running as root rules out
// permission tests, so these use errors that hold for root as well.
struct UnreadableCase {
    const char* name;
    void (*make)(const std::filesystem::path& file);
    std::filesystem::file_type type;  // what is at the path, before and after
};
void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableFileTest : public FileKeyValueStoreTest,
                           public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFileTest, IsLeftInPlaceSaidOnceAndNeverWrittenOver) {
    GetParam().make(file);

    FileKeyValueStore store(file, log);
    EXPECT_TRUE(store.Entries().empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(file.string()));

    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_EQ(store.GetInt("a"), 1) << "changes still live in memory";
    EXPECT_TRUE(store.WriteFailed()) << "callers must learn the change was not saved";
    EXPECT_EQ(log.Lines().size(), 1u);

    // symlink_status looks at the link itself; status would follow the loop and fail.
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), GetParam().type);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path(), file) << "nothing set aside or left behind";
}

// Reading a directory fails with EISDIR, and opening a link to itself with ELOOP. A rename onto
// the link would succeed and replace it, so the type check also shows that no save went through
// that way.
INSTANTIATE_TEST_SUITE_P(
    Prefs, UnreadableFileTest,
    testing::Values(
        UnreadableCase{"Folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
                       std::filesystem::file_type::directory},
        UnreadableCase{"SymlinkLoop",
                       [](const std::filesystem::path& f) { std::filesystem::create_symlink(f, f); },
                       std::filesystem::file_type::symlink}),
    [](const testing::TestParamInfo<UnreadableCase>& param) { return std::string(param.param.name); });

TEST_F(FileKeyValueStoreTest, TwoDamagedLoadsKeepBothCopies) {
    test::WriteBytes(file, "first damage");
    // The load moves the damaged bytes to .damaged-1 before this save. The second load finds that
    // number taken and uses .damaged-2, so the earlier copy survives.
    FileKeyValueStore(file, log).SetInt("a", 1);  // replaces the file with a good one ...
    test::WriteBytes(file, "second damage");      // ... which is damaged again
    FileKeyValueStore store(file, log);

    auto first = file, second = file;
    first += ".damaged-1";
    second += ".damaged-2";
    EXPECT_EQ(test::ReadBytes(first), "first damage");
    EXPECT_EQ(test::ReadBytes(second), "second damage");
    EXPECT_TRUE(store.Entries().empty());
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[1].find(second.string()), std::string::npos);
}

TEST_F(FileKeyValueStoreTest, FailedWritesAreLoggedOnceKeptInMemoryRetriedAndTheRecoverySaid) {
    // A regular file where the folder should be makes every write fail, even for root.
    const auto blocker = dir / "blocked";
    test::WriteBytes(blocker, "");
    const auto blockedFile = blocker / "prefs.json";

    FileKeyValueStore store(blockedFile, log);
    // A path that runs through a regular file loads like a missing one: no log line and no failure
    // until something is written.
    EXPECT_FALSE(store.WriteFailed());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_EQ(store.Entries(), (Entries{{"a", 1}, {"b", 2}}));
    // Said once, not on every change: a player's every step would repeat it.
    EXPECT_EQ(recorded.levels, (std::vector<LogLevel>{LogLevel::Error}));
    EXPECT_TRUE(log.Contains(blocker.string()));
    // Callers learn of it too, not only the log; the flag holds until a write gets through.
    EXPECT_TRUE(store.WriteFailed());
    // Each failing write counts, even though only the first was logged.
    EXPECT_EQ(store.WriteFailureCount(), 2);
    EXPECT_NE(store.LastWriteError().find(blocker.string()), std::string::npos);

    std::filesystem::remove(blocker);
    // A save writes the whole content, so this one also carries a and b, whose own writes failed.
    store.SetInt("c", 3);
    EXPECT_EQ(recorded.levels, (std::vector<LogLevel>{LogLevel::Error, LogLevel::Warning}));
    EXPECT_NE(log.Lines().back().find("saved again"), std::string::npos) << log.Lines().back();
    EXPECT_FALSE(store.WriteFailed());
    EXPECT_TRUE(store.LastWriteError().empty());
    // The count is a running total: recovery clears the flag and the error text but not this.
    EXPECT_EQ(store.WriteFailureCount(), 2);
    EXPECT_EQ(FileKeyValueStore(blockedFile, log).Entries(), (Entries{{"a", 1}, {"b", 2}, {"c", 3}}));
}

// A game killed while saving leaves its temporary file; the next load removes it. A temporary
// file another game is writing at that moment (it holds its lock) is left alone, and so are files
// that only look alike.
TEST_F(FileKeyValueStoreTest, LoadRemovesAKilledWritersTemporaryFileButNotALiveWritersOne) {
    test::WriteBytes(file, "{\"Coins\": 7}");
    const auto stale = dir / "prefs.json.tmp-Ab3dEf";
    const auto live = dir / "prefs.json.tmp-Li9eXy";
    test::WriteBytes(stale, "{\"Coi");
    test::WriteBytes(live, "{\"Coins\": 8}");
    // flock ties the lock to this open file description, so a separate open of the same file
    // conflicts with it even inside one process. That lets the test play the live writer without a
    // fork; the descriptor must stay open until the rename.
    const int writer = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    // Near misses: a longer ending with a dot, another file's temporary name, and a set-aside
    // copy.
    const std::vector<std::filesystem::path> unrelated = {
        dir / "prefs.json.tmp-notes.txt", dir / "other.json.tmp-Ab3dEf", dir / "prefs.json.damaged-1"};
    for (const auto& p : unrelated) test::WriteBytes(p, "keep");

    FileKeyValueStore store(file, log);
    EXPECT_EQ(store.GetInt("Coins"), 7);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(live)) << "the live writer's file";
    for (const auto& p : unrelated) EXPECT_TRUE(std::filesystem::exists(p)) << p;
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(recorded.levels, std::vector<LogLevel>{LogLevel::Info});

    // The live writer finishes its save over the file, as it would.
    ASSERT_EQ(::rename(live.c_str(), file.c_str()), 0);
    ::close(writer);
    EXPECT_EQ(FileKeyValueStore(file, log).GetInt("Coins"), 8);
}

TEST_F(FileKeyValueStoreTest, KeyThatIsNotUtf8DoesNotStopOtherKeysBeingSaved) {
    {
        FileKeyValueStore store(file, log);
        store.SetInt("\xff broken", 1);
        store.SetInt("good", 2);
        EXPECT_EQ(store.GetInt("\xff broken"), 1);
    }
    FileKeyValueStore reopened(file, log);
    EXPECT_EQ(reopened.GetInt("good"), 2);
    // An unparseable file would have been set aside with a warning, so a silent reopening shows
    // that the bad key did not spoil the JSON.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace dh
