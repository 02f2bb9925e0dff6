/*
 * Holds the table of refused command lines and the check that runs a given executable against it.
 * For each case the check builds a new scratch folder, puts its path in place of the "@" marks,
 * runs the program, and then compares its output and the folder's contents with what was there
 * before. XDG_DATA_HOME points into that folder during the run, so the default saves also fall
 * inside it.
 */
#pragma once
// One table of command lines whose files collide (or cannot be written), run against every
// program that writes files it is told to: each is refused with exit status 2 and one line naming
// the problem, and every file in the folder is left byte for byte as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sim_fixture.h"

namespace dh::sim::test {

// The expected text in says is a substring of the error line and may hold an "@" too. Rows marked
// desktopOnly are skipped when the caller passes desktop as false.
struct CollidingCase {
    std::vector<std::string> args;  // "@" stands for the scratch folder
    const char* says;
    bool desktopOnly = false;
};

inline const std::vector<CollidingCase>& CollidingCases() {
    // Several rows spell one file in two ways: through "./", through "sub/..", or through a
    // symbolic link. new.jsonl does not exist beforehand, so the program has to recognise a clash
    // between paths that are not there yet.
    static const std::vector<CollidingCase> cases = {
        {{"--trace", "@/script.json", "--script", "@/script.json"}, "--trace @/script.json and --script"},
        {{"--trace", "@/./saves.json", "--prefs", "@/saves.json"}, "name the same file"},
        {{"--trace", "@/link-to-saves", "--prefs", "@/saves.json"}, "name the same file"},
        {{"--trace", "@/new.jsonl", "--prefs", "@/sub/../new.jsonl"}, "name the same file"},
        {{"--script", "@/script.json", "--assets", "@/script.json"}, "name the same file"},
        {{"--prefs", "@/sub"}, "--prefs @/sub is a folder"},
        {{"--trace", "@/sub"}, "--trace @/sub is a folder"},
        {{"--prefs", "@/nowhere/deeper/saves.json"}, "there is no folder @/nowhere/deeper"},
        {{"--trace", "@/nowhere/t.jsonl"}, "there is no folder @/nowhere"},
        {{"--capture-at", "5:@/saves.json", "--prefs", "@/saves.json"},
         "--capture-at 5:@/saves.json and --prefs",
         true},
        {{"--capture-at", "5:@/script.json", "--script", "@/script.json"}, "name the same file", true},
        {{"--capture-at", "1:@/a.png", "--capture-at", "2:@/a.png"}, "name the same file", true},
        {{"--capture-at", "1:@/sub"}, "is a folder", true},
        // Without --prefs the saves are the player's own, in the data folder.
        {{"--trace", "@/data/duelhall/settings.json"}, "and the saves", true},
        {{"--capture-at", "9:@/data/duelhall/analytics.jsonl"}, "and the analytics log", true},
    };
    return cases;
}

inline void ExpectCollidingRunsRefused(const std::string& exe, bool desktop) {
    constexpr const char* kScript = R"([{"t": 0.5, "action": "app-pause"}])";
    constexpr const char* kSaves = "{\n  \"Coins\": 500\n}\n";
    for (const CollidingCase& c : CollidingCases()) {
        if (c.desktopOnly && !desktop) continue;
        // A new folder for each case keeps damage done by one run from showing up in the next.
        ScratchDir dir;
        const std::string at = dir.path().string();
        dir.Write("script.json", kScript);
        dir.Write("saves.json", kSaves);
        std::filesystem::create_directories(dir.path() / "sub");
        std::filesystem::create_directories(dir.path() / "data/duelhall");
        dir.Write("data/duelhall/settings.json", kSaves);
        // Gives the link row its second name for saves.json; the link also counts as an entry in
        // the total below.
        std::filesystem::create_symlink(dir.path() / "saves.json", dir.path() / "link-to-saves");
        ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);

        std::vector<std::string> args;
        std::string shown;
        for (std::string a : c.args) {
            // Only the first "@" is replaced, so a table string may hold one at most. With the
            // folder /tmp/x, "5:@/saves.json" becomes "5:/tmp/x/saves.json".
            if (const size_t p = a.find('@'); p != std::string::npos) a.replace(p, 1, at);
            shown += a + " ";
            args.push_back(a);
        }
        std::string says = c.says;
        if (const size_t p = says.find('@'); p != std::string::npos) says.replace(p, 1, at);
        SCOPED_TRACE(shown);

        const ProgramRun run = RunProgramAt(exe, args);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadFile(dir.path() / "script.json"), kScript);
        EXPECT_EQ(ReadFile(dir.path() / "saves.json"), kSaves);
        EXPECT_EQ(ReadFile(dir.path() / "data/duelhall/settings.json"), kSaves);
        // The seven are script.json, saves.json, link-to-saves, sub, data, data/duelhall and its
        // settings.json. A new file or folder added to the setup above must be counted here as
        // well.
        size_t entries = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
            ++entries;
        EXPECT_EQ(entries, 7u) << "nothing created, renamed or set aside";
        ::unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace dh::sim::test
