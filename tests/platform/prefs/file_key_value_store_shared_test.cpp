// Two running copies of the game saving the same settings file at once: each save must replace the
// file whole, so a reader only ever sees a complete file and neither writer sees a failed write.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <variant>

#include "platform/log/log.h"
#include "platform/prefs/durable_file.h"
#include "platform/prefs/file_key_value_store.h"
#include "platform/prefs/prefs_json.h"
#include "temp_dir.h"

namespace dh {
namespace {

constexpr int kSaves = 150;
constexpr int kSlots = 16;

// Long keys spread the file over several pages, so a torn or mixed file would show.
std::string KeyOf(int writer, int slot) {
    return "writer-" + std::to_string(writer) + "-" + std::string(300, 'x') + std::to_string(slot);
}

// Whether the store holds every key of `writer` with the value of its last save.
bool HoldsFinalStateOf(const KeyValueStore& store, int writer) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const int last = kSaves - 1 - ((kSaves - 1 - slot) % kSlots);
        if (store.GetInt(KeyOf(writer, slot), -1) != last) return false;
    }
    return true;
}

// Runs in a child; the exit code says whether every save went through.
[[noreturn]] void SaveRepeatedly(const std::filesystem::path& file, int writer) {
    Log log;
    FileKeyValueStore store(file, log);
    for (int i = 0; i < kSaves; ++i) {
        store.SetInt(KeyOf(writer, i % kSlots), i);
        if (store.WriteFailed()) _exit(1);
    }
    _exit(log.Lines().empty() ? 0 : 2);
}

TEST(FileKeyValueStoreShared, TwoProcessesSavingOneFileNeverTearItOrFail) {
    test::TempDir dir;
    const auto file = dir / "prefs.json";

    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) SaveRepeatedly(file, w);
    }

    // Read and load while they write: every complete read must be a sound settings file, and a
    // load (which clears temporary files left by killed writers) must not take a live writer's.
    int torn_reads = 0, loads = 0;
    int running = 2;
    int status[2] = {0, 0};
    bool done[2] = {false, false};
    while (running > 0) {
        const FileReadResult read = ReadWholeFile(file);
        if (read.status == FileReadResult::Status::Read) {
            const auto decoded = DecodePrefsJson(read.content);
            if (!std::holds_alternative<DecodedPrefs>(decoded)) ++torn_reads;
        }
        if (++loads % 4 == 0) {
            Log load_log;
            FileKeyValueStore loaded(file, load_log);
            EXPECT_TRUE(load_log.Lines().empty()) << load_log.Lines().front();
        }
        for (int w = 0; w < 2; ++w)
            if (!done[w] && ::waitpid(writers[w], &status[w], WNOHANG) == writers[w]) {
                done[w] = true;
                --running;
            }
    }
    for (int w = 0; w < 2; ++w) {
        SCOPED_TRACE("writer " + std::to_string(w));
        ASSERT_TRUE(WIFEXITED(status[w]));
        EXPECT_EQ(WEXITSTATUS(status[w]), 0) << "1: a save failed, 2: something was logged";
    }
    EXPECT_EQ(torn_reads, 0);

    Log log;
    FileKeyValueStore store(file, log);
    EXPECT_TRUE(log.Lines().empty());
    // The last save replaced the file whole: its writer's final state is all there (with whatever of
    // the other's that writer had loaded when it started).
    EXPECT_TRUE(HoldsFinalStateOf(store, 0) || HoldsFinalStateOf(store, 1));
}

}  // namespace
}  // namespace dh
