// A writer killed at arbitrary moments must leave a file that loads cleanly and holds one of the
// states it wrote: never a mix, never damaged, and never older than the last write that returned.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "platform/log/log.h"
#include "platform/prefs/file_key_value_store.h"
#include "temp_dir.h"

namespace dh {
namespace {

// Step s writes value s to key s % kKeys, so the file after step s is fully determined by s. Long
// keys make the file span several pages, so a torn write would show.
constexpr int32_t kKeys = 48;

std::string KeyFor(int32_t slot) {
    return "setting-" + std::to_string(slot) + "-" + std::string(150, 'x');
}

// The step the store's content is the state after, or -1 if it is no such state.
int32_t StepOf(const KeyValueStore& store) {
    const auto entries = store.Entries();
    int32_t step = -1;
    for (const auto& entry : entries) step = std::max(step, entry.second);
    const int32_t count = std::min(step + 1, kKeys);
    if (static_cast<int32_t>(entries.size()) != count) return -1;
    for (int32_t slot = 0; slot < count; ++slot) {
        // The latest step at or before `step` that wrote this slot.
        const int32_t expected = step - ((step - slot) % kKeys + kKeys) % kKeys;
        if (store.GetInt(KeyFor(slot), -1) != expected) return -1;
    }
    return step;
}

// Runs in the child: continues the sequence from the file and reports each step once SetInt returns.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int reportFd) {
    Log log;
    FileKeyValueStore store(file, log);
    int32_t step = StepOf(store);
    if (!log.Lines().empty() || (step < 0 && !store.Entries().empty())) _exit(3);
    for (;;) {
        ++step;
        store.SetInt(KeyFor(step % kKeys), step);
        if (!log.Lines().empty()) _exit(4);
        if (::write(reportFd, &step, sizeof step) != sizeof step) _exit(5);
    }
}

TEST(FileKeyValueStoreCrash, KilledWriterLeavesOldOrNewContentNeverAMix) {
    test::TempDir dir;
    const auto file = dir / "prefs.json";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayUs(0, 40000);
    int32_t lastReported = -1;

    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            WriteForever(file, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "writer stopped by itself, exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

        int32_t step = 0;
        while (::read(pipeFds[0], &step, sizeof step) == sizeof step) lastReported = step;
        ::close(pipeFds[0]);

        Log log;
        FileKeyValueStore store(file, log);
        // The only thing to say: an unfinished temporary file of the killed writer was removed.
        for (const std::string& line : log.Lines())
            EXPECT_NE(line.find("unfinished save file"), std::string::npos) << line;
        // Only a temporary file the writer had just made, still empty, may wait for a later load.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            if (entry.path().filename() == "prefs.json") continue;
            EXPECT_EQ(std::filesystem::file_size(entry.path()), 0u)
                << entry.path() << " left behind after a load";
        }
        const int32_t onDisk = StepOf(store);
        if (onDisk < 0 && !store.Entries().empty()) FAIL() << "the file holds no state the writer wrote";
        // The step being written at the kill may or may not have landed; everything reported must have.
        EXPECT_GE(onDisk, lastReported);
        EXPECT_LE(onDisk, lastReported + 1);
        lastReported = onDisk;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace dh
