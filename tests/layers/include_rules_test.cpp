// Reads every quoted include of the sources and holds it to the layering in docs/architecture.md:
// the engine includes only the engine folders its library links, the game's subsystems include
// each other only along the edges listed below and never the scene builders, and a folder's
// internal/ headers are included only from that folder and its tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = DUELHALL_SOURCE_DIR;

// The game's subsystems (one library) and which of the others each may include. A new edge is a
// design decision: add it here and to the list in docs/architecture.md.
const std::map<std::string, std::set<std::string>> kGameEdges = {
    {"battle", {"economy", "services"}},
    {"economy", {"battle", "presentation", "services"}},
    {"enemies", {"battle", "player", "presentation", "services"}},
    {"player", {"battle", "economy", "enemies", "presentation", "services"}},
    {"presentation", {"battle", "economy", "enemies", "player", "services"}},
    {"services", {}},
};
// Above the subsystems: the builders may include any of them, the simulator also the builders.
const std::set<std::string> kBuilders = {"scenes"};
const std::set<std::string> kSimulator = {"sim"};

struct Include {
    fs::path file;  // relative to the source root
    int line;
    std::string target;
};

std::vector<Include> IncludesUnder(const std::string& dir) {
    static const std::regex kQuoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> found;
    if (!fs::exists(kRoot / dir)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / dir)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            std::smatch m;
            if (std::regex_search(text, m, kQuoted))
                found.push_back({fs::relative(entry.path(), kRoot), n, m[1].str()});
        }
    }
    std::sort(found.begin(), found.end(), [](const Include& a, const Include& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return found;
}

// The first `depth` parts of a path ("platform/physics/internal/cell_grid.h", 2 -> "platform/physics").
std::string Head(const fs::path& path, int depth) {
    std::string out;
    for (const auto& part : path) {
        if (depth-- == 0) break;
        out += (out.empty() ? "" : "/") + part.string();
    }
    return out;
}

// Each engine folder's libraries as its CMakeLists.txt links them (dh_<folder> names).
std::map<std::string, std::set<std::string>> EngineLinks() {
    static const std::regex kLib(R"(\bdh_([a-z0-9]+)\b)");
    std::map<std::string, std::set<std::string>> direct;
    for (const auto& entry : fs::directory_iterator(kRoot / "src/platform")) {
        if (!entry.is_directory()) continue;
        const std::string folder = entry.path().filename().string();
        std::ifstream in(entry.path() / "CMakeLists.txt");
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        auto& links = direct[folder];
        for (auto it = std::sregex_iterator(s.begin(), s.end(), kLib); it != std::sregex_iterator(); ++it)
            if ((*it)[1] != folder) links.insert((*it)[1]);
    }
    // What a library links, it reaches through the libraries it links.
    std::map<std::string, std::set<std::string>> reach = direct;
    for (bool grew = true; grew;) {
        grew = false;
        for (auto& [folder, links] : reach)
            for (const std::string& via : std::set<std::string>(links))
                for (const std::string& next : reach[via])
                    if (next != folder && links.insert(next).second) grew = true;
    }
    return reach;
}

// Why `inc` breaks the layering, or "" when it does not.
std::string Breach(const Include& inc, const std::map<std::string, std::set<std::string>>& engineLinks) {
    const fs::path target(inc.target);
    const std::string from = Head(inc.file, 2);  // "src/battle", "tests/platform", "app/..."
    const std::string targetTop = Head(target, 1);

    // internal/ headers: only from their own folder and the tests that mirror it.
    const std::string t = inc.target;
    if (const auto cut = t.find("/internal/"); cut != std::string::npos) {
        const std::string owner = t.substr(0, cut);  // "platform/physics"
        const std::string file = inc.file.generic_string();
        if (file.rfind("src/" + owner + "/", 0) != 0 && file.rfind("tests/" + owner + "/", 0) != 0)
            return "includes the internals of " + owner;
    }

    if (from == "src/platform") {
        if (targetTop != "platform") return "the engine includes game code";
        const std::string self = Head(inc.file, 3).substr(std::string("src/platform/").size());
        const std::string other = Head(target, 2).substr(std::string("platform/").size());
        if (other != self && !engineLinks.at(self).count(other))
            return "platform/" + self + " includes platform/" + other + " without linking dh_" + other;
        return "";
    }
    const std::string folder = Head(inc.file, 2).substr(std::string("src/").size());
    if (inc.file.begin()->string() != "src" || targetTop == "platform" || targetTop == folder) return "";
    if (kSimulator.count(folder)) return "";
    if (kSimulator.count(targetTop)) return "only the programs and tests include the simulator";
    if (kBuilders.count(folder)) return "";
    if (kBuilders.count(targetTop)) return "game code includes a scene builder";
    const auto edges = kGameEdges.find(folder);
    if (edges == kGameEdges.end()) return "src/" + folder + " is not a known layer";
    if (!edges->second.count(targetTop)) return folder + " -> " + targetTop + " is not an allowed edge";
    return "";
}

TEST(Layering, EveryIncludeFollowsTheLayers) {
    const auto engineLinks = EngineLinks();
    std::string breaches;
    int checked = 0;
    for (const char* dir : {"src", "app", "tests", "bench", "fuzz"}) {
        for (const Include& inc : IncludesUnder(dir)) {
            ++checked;
            const std::string why = Breach(inc, engineLinks);
            if (!why.empty())
                breaches += inc.file.generic_string() + ":" + std::to_string(inc.line) + ": \"" + inc.target +
                            "\": " + why + "\n";
        }
    }
    EXPECT_GT(checked, 1000) << "the sources were not found under " << kRoot;
    EXPECT_EQ(breaches, "");
}

// The rules themselves, on made-up includes: each line a case the layering must catch or allow.
TEST(Layering, RulesCatchEachKindOfBreach) {
    const std::map<std::string, std::set<std::string>> links = {
        {"core", {"math", "log"}}, {"physics", {"core", "math", "log"}}, {"ads", {"core"}}};
    struct Case {
        const char* file;
        const char* target;
        bool allowed;
    };
    const Case cases[] = {
        {"src/platform/physics/a.cpp", "platform/core/world.h", true},
        {"src/platform/physics/a.cpp", "platform/physics/internal/cell_grid.h", true},
        {"src/platform/physics/a.cpp", "battle/arena.h", false},    // engine -> game
        {"src/platform/ads/a.cpp", "platform/ui/button.h", false},  // not linked
        {"src/battle/a.cpp", "platform/physics/internal/cell_grid.h", false},
        {"tests/platform/physics/a.cpp", "platform/physics/internal/cell_grid.h", true},
        {"tests/platform/nav/a.cpp", "platform/physics/internal/cell_grid.h", false},
        {"src/presentation/a.cpp", "scenes/game_scenes.h", false},  // game -> builders
        {"src/presentation/a.cpp", "battle/level_manager.h", true},
        {"src/battle/a.cpp", "presentation/sound_manager.h", false},  // against the listed edges
        {"src/services/a.cpp", "battle/event_manager.h", false},
        {"src/battle/a.cpp", "sim/bot.h", false},
        {"src/scenes/a.cpp", "presentation/menu.h", true},
        {"src/sim/a.cpp", "scenes/game_scenes.h", true},
        {"app/a.cpp", "scenes/game_scenes.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Breach({c.file, 1, c.target}, links).empty(), c.allowed) << c.file << " -> " << c.target;
}

}  // namespace
