/*
 * Plays battles with the bot and condenses them into figures for tuning. Play runs one battle in a
 * fresh world; RunBalance shares out the level and seed combinations among threads that call it,
 * then sums up the results level by level. BalanceTable and BalanceChart only format the finished
 * report.
 */
#include "sim/balance.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <mutex>
#include <sstream>
#include <thread>

#include "battle/game_state_manager.h"
#include "battle/level_data.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "player/player.h"
#include "scenes/game_scenes.h"
#include "sim/bot.h"

namespace dh::sim {

namespace {

// World and bot take the same seed and the saves live in memory, so no battle inherits progress
// from another. If time runs out, `ended` and `won` keep their false defaults.
BattleResult Play(AssetLibrary& assets, int level, uint64_t seed, double maxSeconds, double dt) {
    BattleResult result;
    result.level = level;
    result.seed = seed;
    Log log;
    MemoryKeyValueStore prefs;
    // Written before the world is built, so the scene finds the level from its first moment.
    prefs.SetInt("CurrentLevel", level);
    prefs.SetInt("Level", level);
    World world({log, prefs, &assets}, seed);
    RegisterGameScenes(world);
    world.OpenFirstScene(kGameplaySceneName);
    Bot bot(seed);
    const auto step = static_cast<float>(dt);
    // Time is the frame count times dt rather than a running sum, which would gather rounding
    // errors over thousands of frames.
    for (int64_t frame = 0; static_cast<double>(frame) * dt < maxSeconds; ++frame) {
        // The bot acts before the step, so its queued touches are there for the frame about to
        // run.
        bot.Act(world, static_cast<double>(frame) * dt);
        world.Step(step);
        const GameStateManager* state = GameStateManager::Instance(world);
        if (state && state->battleOver) {
            const Player* player = world.FindObjectOfType<Player>();
            result.ended = true;
            // The outcome is derived from the player's state, since battleOver is set for a defeat
            // as well.
            result.won = !(player && player->isDead());
            result.frames = frame + 1;
            break;
        }
        result.frames = frame + 1;
    }
    // Also right for a battle cut off by the limit: 90 frames at 1/60 give 1.5 seconds.
    result.seconds = static_cast<double>(result.frames) * dt;
    return result;
}

std::string Fixed(double value, int digits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    return buffer;
}

}  // namespace

BattleResult PlayBattle(const std::string& assetsDir, int level, uint64_t seed, double maxSeconds,
                        double dt) {
    AssetLibrary assets(assetsDir);
    return Play(assets, level, seed, maxSeconds, dt);
}

int LevelCount(const std::string& assetsDir) {
    AssetLibrary assets(assetsDir);
    // Summed over the chapters, so level indices run on from one chapter to the next.
    int count = 0;
    for (const std::string& chapter : assets.Get<CampaignData>(kCampaignResource).chapters)
        count += static_cast<int>(assets.Get<ChapterData>(chapter).levels.size());
    return count;
}

// Takes a copy because it sorts. An even count gives the mean of the middle two: {4, 1, 3, 2}
// yields 2.5. No values yield 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

BalanceReport RunBalance(const BalanceRequest& request) {
    const auto wallStart = std::chrono::steady_clock::now();
    const int last = request.lastLevel >= 0 ? request.lastLevel : LevelCount(request.assetsDir) - 1;
    const int levels = std::max(0, last - request.firstLevel + 1);
    const int runs = std::max(0, request.runs);
    BalanceReport report;
    report.battles.resize(static_cast<size_t>(levels) * static_cast<size_t>(runs));

    // Each battle writes only its own slot, so the figures are the same on any number of threads.
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        AssetLibrary assets(request.assetsDir);  // per thread: a library is not shared between threads
        // The atomic increment hands each job number to one thread. With no battles the loop never
        // starts, so the divisions by `runs` below cannot meet zero.
        for (size_t job; (job = next++) < report.battles.size();) {
            // Jobs run through all seeds of a level before the next level. With 20 runs from level
            // 0 and seed 1, job 45 is level 2 on seed 6. The summing loop further down relies on
            // this layout.
            const int level = request.firstLevel + static_cast<int>(job / static_cast<size_t>(runs));
            const uint64_t seed = request.firstSeed + job % static_cast<size_t>(runs);
            try {
                // The exception is caught here because one leaving a thread's function would end
                // the program.
                report.battles[job] = Play(assets, level, seed, request.maxSeconds, 1.0 / 60.0);
            } catch (...) {
                std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
                // Moves the counter past the last job, so other workers finish their current
                // battle and take no more.
                next = report.battles.size();
            }
        }
    };
    // hardware_concurrency may return 0 when the core count is unknown, hence the minimum of 1.
    unsigned threads = request.threads ? request.threads : std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<size_t>(1, report.battles.size())));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works as well, through the direct call below.
    for (unsigned i = 1; i < threads; ++i) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
    // Rethrown only after the joins, since destroying a thread that is still joinable terminates
    // the program.
    if (failure) std::rethrow_exception(failure);

    for (int l = 0; l < levels; ++l) {
        LevelFigures f;
        f.level = request.firstLevel + l;
        std::vector<double> lengths;
        for (int r = 0; r < runs; ++r) {
            const BattleResult& b = report.battles[static_cast<size_t>(l * runs + r)];
            ++f.runs;
            f.wins += b.won ? 1 : 0;
            // A battle that ran out of time counts with its full length, which pulls the median
            // towards maxSeconds.
            lengths.push_back(b.seconds);
            report.simulatedSeconds += b.seconds;
        }
        f.medianSeconds = Median(std::move(lengths));
        report.levels.push_back(f);
    }
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return report;
}

std::string BalanceTable(const BalanceReport& report) {
    std::ostringstream out;
    out << "| Level | Won | Win rate | Median battle (s) |\n|---:|---:|---:|---:|\n";
    for (const LevelFigures& f : report.levels)
        out << "| " << f.level + 1 << " | " << f.wins << "/" << f.runs << " | " << Fixed(100 * f.winRate(), 0)
            << " % | " << Fixed(f.medianSeconds, 1) << " |\n";
    return out.str();
}

std::string BalanceChart(const BalanceReport& report) {
    // Plot area in pixels; win rate on the left axis (0..100 %), battle length on the right.
    constexpr double kLeft = 60, kTop = 40, kWidth = 760, kHeight = 300;
    // Starting at 10 keeps the scale above zero even without levels. Rounding up to a multiple of
    // 30 turns 95 into 120.
    double longest = 10;
    for (const LevelFigures& f : report.levels) longest = std::max(longest, f.medianSeconds);
    longest = std::ceil(longest / 30) * 30;
    const size_t n = std::max<size_t>(1, report.levels.size());
    const double slot = kWidth / static_cast<double>(n);
    // Centre of a level's slot: with four levels a slot is 190 wide and the first centre lies at
    // 155.
    auto x = [&](size_t i) { return kLeft + slot * (static_cast<double>(i) + 0.5); };
    // SVG's y grows downwards, so the share is turned over: a rate of 0.25 lands at 40 + 300 *
    // 0.75 = 265.
    auto yRate = [&](double rate) { return kTop + kHeight * (1 - rate); };
    auto ySeconds = [&](double s) { return kTop + kHeight * (1 - s / longest); };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"880\" height=\"400\" "
           "font-family=\"sans-serif\" "
           "font-size=\"11\">\n<rect width=\"880\" height=\"400\" fill=\"white\"/>\n"
        << "<text x=\"440\" y=\"22\" text-anchor=\"middle\" font-size=\"14\">Bot win rate (bars) and median "
           "battle length (line) per level</text>\n";
    // Each grid line serves both axes: with a longest time of 120, tick 1 reads 25 % on the left
    // and 30 s on the right.
    for (int tick = 0; tick <= 4; ++tick) {
        const double y = yRate(tick / 4.0);
        svg << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + kWidth << "\" y1=\"" << y << "\" y2=\"" << y
            << "\" stroke=\"#ddd\"/>\n<text x=\"" << kLeft - 6 << "\" y=\"" << y + 4
            << "\" text-anchor=\"end\">" << tick * 25 << " %</text>\n<text x=\"" << kLeft + kWidth + 6
            << "\" y=\"" << y + 4 << "\">" << Fixed(longest * tick / 4.0, 0) << " s</text>\n";
    }
    for (size_t i = 0; i < report.levels.size(); ++i) {
        const LevelFigures& f = report.levels[i];
        const double top = yRate(f.winRate());
        // The bar takes 70 % of its slot, centred, and reaches from the rate down to the base
        // line.
        svg << "<rect x=\"" << Fixed(x(i) - slot * 0.35, 1) << "\" y=\"" << Fixed(top, 1) << "\" width=\""
            << Fixed(slot * 0.7, 1) << "\" height=\"" << Fixed(kTop + kHeight - top, 1)
            << "\" fill=\"#6a9fd8\"/>\n<text x=\"" << Fixed(x(i), 1) << "\" y=\"" << kTop + kHeight + 14
            << "\" text-anchor=\"middle\">" << f.level + 1 << "</text>\n";
    }
    svg << "<polyline fill=\"none\" stroke=\"#d8632a\" stroke-width=\"2\" points=\"";
    for (size_t i = 0; i < report.levels.size(); ++i)
        svg << Fixed(x(i), 1) << "," << Fixed(ySeconds(report.levels[i].medianSeconds), 1) << " ";
    svg << "\"/>\n";
    // Drawn after the line so the dots lie on top; with a single level the dot is all that shows.
    for (size_t i = 0; i < report.levels.size(); ++i)
        svg << "<circle cx=\"" << Fixed(x(i), 1) << "\" cy=\""
            << Fixed(ySeconds(report.levels[i].medianSeconds), 1) << "\" r=\"3\" fill=\"#d8632a\"/>\n";
    svg << "<text x=\"" << kLeft + kWidth / 2 << "\" y=\"" << kTop + kHeight + 32
        << "\" text-anchor=\"middle\">level</text>\n</svg>\n";
    return svg.str();
}

}  // namespace dh::sim
