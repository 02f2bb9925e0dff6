// duelhall-balance: every level played by the simulator's bot on many seeds, on all cores; prints
// per level the win rate and the median battle length, and can write them as an SVG chart.

#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "build_version.h"
#include "install_layout.h"
#include "platform/prefs/durable_file.h"
#include "sim/balance.h"
#include "sim/run_paths.h"

#ifndef DUELHALL_DEFAULT_ASSETS_DIR
// Applies only when the build does not define the folder itself; being a relative name, it names
// no fixed place on the disk.
#define DUELHALL_DEFAULT_ASSETS_DIR "assets"
#endif

namespace {

const char* kUsage = R"(usage: duelhall-balance [options]
Plays every level with the simulator's bot and prints a Markdown table of the win rate and the
median battle length per level.

  --runs N           battles per level, on seeds S .. S+N-1 (default 20)
  --seed S           first seed (default 1)
  --levels A-B       level numbers as a player counts them, from 1 (default: all)
  --threads N        worker threads (default: one per core)
  --max-seconds S    a battle still undecided after S seconds counts as lost (default 600)
  --assets DIR       data assets folder (default: the game's assets/)
  --chart FILE       also write an SVG chart of both figures (never over a file that is not one)
  --version          the version and the commit it was built from
  --help             this text
)";

// Accepts the text only when all of it is a number. std::stoll stops at the first character that
// does not fit, so "20x" uses 2 of 3 characters and is refused; text without digits, or a value
// too large for long long, makes it throw, which also ends as false. `out` may already be changed
// on a false result, so callers test the result before they use it.
bool ParseNumber(const std::string& text, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// Returns the exit code as well as printing, so a caller can write `return Usage(...)`. Code 2
// means a bad command line; a run that fails later ends with 1.
int Usage(const std::string& message) {
    std::fprintf(stderr, "duelhall-balance: %s\n", message.c_str());
    return 2;
}

// Why the chart cannot go to `path`, found before any battle runs: a missing folder, or a file
// there that is not an earlier chart (a data file must never be written over).
std::optional<std::string> ChartPathProblem(const std::string& path) {
    // The path itself is checked before anything is read, and its problem is the one reported.
    if (auto problem = dh::sim::CheckRunPaths({{"--chart", path, true}})) return problem;
    const dh::FileReadResult old = dh::ReadWholeFile(path);
    // On a failed read `content` carries the reason, not file data, so it goes into the message.
    if (old.status == dh::FileReadResult::Status::Failed) return "--chart " + path + ": " + old.content;
    // rfind with position 0 tests only the start of the text, so it works as a prefix check. An
    // empty file passes, as does a path where nothing was read and no failure was reported.
    if (old.status == dh::FileReadResult::Status::Read && !old.content.empty() &&
        old.content.rfind("<svg", 0) != 0 && old.content.rfind("<?xml", 0) != 0)
        return "--chart " + path + " is a file that is not an SVG chart; it is left as it is";
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    dh::sim::BalanceRequest request;
    // Set before the options are read, so that --assets can replace it.
    request.assetsDir = dh::InstalledDataPath("assets", DUELHALL_DEFAULT_ASSETS_DIR);
    std::string chart;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--version") {
            std::printf("duelhall-balance %s\n", dh::BuildVersion());
            return 0;
        }
        // Past this point every option takes a value, so one check serves them all. It cannot tell
        // a misspelt last option from one that lacks its value, hence the double wording.
        if (i + 1 >= args.size()) return Usage("unknown option or missing value: \"" + a + "\" (see --help)");
        // Steps over the value, so the loop goes on at the next option. The value is taken
        // whatever it looks like: "--chart --help" names a chart file "--help".
        const std::string& v = args[++i];
        long long n = 0;
        if (a == "--runs") {
            // The upper limit also keeps the cast to int below within range.
            if (!ParseNumber(v, n) || n < 1 || n > 100000)
                return Usage("--runs needs a count from 1, not \"" + v + "\"");
            request.runs = static_cast<int>(n);
        } else if (a == "--seed") {
            if (!ParseNumber(v, n) || n < 0)
                return Usage("--seed needs a non-negative integer, not \"" + v + "\"");
            request.firstSeed = static_cast<uint64_t>(n);
        } else if (a == "--threads") {
            if (!ParseNumber(v, n) || n < 1 || n > 1024)
                return Usage("--threads needs a count from 1, not \"" + v + "\"");
            request.threads = static_cast<unsigned>(n);
        } else if (a == "--max-seconds") {
            if (!ParseNumber(v, n) || n < 1)
                return Usage("--max-seconds needs whole seconds from 1, not \"" + v + "\"");
            request.maxSeconds = static_cast<double>(n);
        } else if (a == "--levels") {
            // "3-7" gives 3 and 7, while a lone "5" means 5 to 5; the comma expression copies
            // `first` and yields true. A missing side, as in "3-" or "-3", leaves an empty string
            // that ParseNumber refuses.
            const size_t dash = v.find('-');
            long long first = 0, last = 0;
            const bool ok = dash == std::string::npos ? ParseNumber(v, first) && (last = first, true)
                                                      : ParseNumber(v.substr(0, dash), first) &&
                                                            ParseNumber(v.substr(dash + 1), last);
            if (!ok || first < 1 || last < first)
                return Usage("--levels needs A-B with 1 <= A <= B, not \"" + v + "\"");
            // Players count from 1 and the request from 0, so "3-7" is stored as 2 and 6.
            request.firstLevel = static_cast<int>(first - 1);
            request.lastLevel = static_cast<int>(last - 1);
        } else if (a == "--assets") {
            request.assetsDir = v;
        } else if (a == "--chart") {
            chart = v;
        } else {
            return Usage("unknown option \"" + a + "\" (see --help)");
        }
    }
    // Waits for the end of the loop, so a mistake in any option is reported before the disk is
    // looked at.
    if (!chart.empty())
        if (auto problem = ChartPathProblem(chart)) return Usage(*problem);
    try {
        // The upper end of --levels can only be checked once the assets are known. `lastLevel`
        // counts from 0, so with 10 levels "1-11" is stored as 10 and refused by 10 >= 10.
        const int count = dh::sim::LevelCount(request.assetsDir);
        if (request.lastLevel >= count)
            return Usage("--levels goes past the campaign's " + std::to_string(count) + " levels");
        const auto report = dh::sim::RunBalance(request);
        // The table goes to standard output and the summary to standard error, so redirecting the
        // output to a file keeps the table alone.
        std::cout << dh::sim::BalanceTable(report);
        // The speed is simulated time over wall time: 3000 s played in 1.5 s prints 2000x. A wall
        // time of zero prints 0x instead of dividing by it.
        std::fprintf(stderr, "duelhall-balance: %zu battles, %.0f s of play in %.2f s (%.0fx real time)\n",
                     report.battles.size(), report.simulatedSeconds, report.wallSeconds,
                     report.wallSeconds > 0 ? report.simulatedSeconds / report.wallSeconds : 0.0);
        // The chart comes after the table, so a failed write costs the exit code but not the
        // printed figures.
        if (!chart.empty())
            if (auto error = dh::WriteFileDurably(chart, dh::sim::BalanceChart(report))) {
                std::fprintf(stderr, "duelhall-balance: cannot write chart file: %s\n", error->c_str());
                return 1;
            }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "duelhall-balance: %s\n", e.what());
        return 1;
    }
}
