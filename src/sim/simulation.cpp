#include "sim/simulation.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "battle/level_manager.h"
#include "economy/coin_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/analytics/recording_analytics.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/crosspromo/simulated_cross_promo.h"
#include "platform/log/log.h"
#include "platform/prefs/file_key_value_store.h"
#include "platform/prefs/memory_key_value_store.h"
#include "player/player.h"
#include "scenes/game_scenes.h"
#include "services/service_platform.h"
#include "sim/bot.h"
#include "sim/run_paths.h"
#include "sim/run_tally.h"
#include "sim/script.h"
#include "sim/script_player.h"
#include "sim/trace_writer.h"

#ifndef DUELHALL_DEFAULT_ASSETS_DIR
#define DUELHALL_DEFAULT_ASSETS_DIR "assets"
#endif

namespace dh::sim {

namespace {

// The ad network, analytics, cross-promotion and address opener the publisher services talk to.
// Every call on the ad network is traced as {"type": "ad", "call", "args"} (never the account
// key), every analytics event as {"type": "analytics", "kind", ...}.
void AddSimulatedServices(World& w, const SimOptions& options, RecordingAnalytics& analytics) {
    auto& network = w.AddSystem<SimulatedAdNetwork>(options.seed, options.ads);
    network.SetTrace(&w.trace());
    auto& crossPromo = w.AddSystem<SimulatedCrossPromo>();
    analytics.SetTrace(&w.trace());
    auto& platform = w.AddSystem<ServicePlatform>();
    platform.ads = &network;
    platform.analytics = &analytics;
    platform.crossPromo = &crossPromo;
}

SimOutcome Refusal(int status, std::string message) {
    SimOutcome out;
    out.status = status;
    out.error = std::move(message);
    return out;
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "a signal";
    }
}

double Rounded(double value, double scale) {
    return std::round(value * scale) / scale;
}

// The game's warnings and errors for a person; the trace has every line.
Log::Sink MessageSink(std::ostream& out) {
    return [&out](LogLevel level, std::string_view text) {
        if (level == LogLevel::Info) return;
        out << "duelhall-sim: " << LogLevelName(level) << ": " << text << '\n';
    };
}

// Where the battle's player stands and how much health it has left; null outside a battle.
nlohmann::ordered_json PlayerSummary(World& world) {
    const LevelManager* levels = LevelManager::Instance(world);
    const SceneObject* body = levels ? levels->playerObject.Get() : nullptr;
    const Player* player = body ? body->GetComponent<Player>() : nullptr;
    if (!player) return nullptr;
    const Vec3 at = body->transform().position();
    return {{"x", Rounded(at.x, 1e4)},
            {"z", Rounded(at.z, 1e4)},
            {"health", Rounded(player->currentHealth, 1e4)}};
}

}  // namespace

SimOutcome RunSimulation(const SimOptions& options, const SimIo& io) {
    const auto wallStart = std::chrono::steady_clock::now();

    if (auto clash = CheckRunPaths(options)) return Refusal(2, *clash);
    if (!IsGameSceneName(options.scene))
        return Refusal(2, "unknown scene \"" + options.scene + "\" (the scenes are " + kSplashSceneName +
                              ", " + kMenuSceneName + ", " + kGameplaySceneName + ")");
    const int64_t totalFrames = FrameCount(options.seconds, options.dt);
    if (totalFrames < 0) return Refusal(2, "--seconds and --dt make more frames than fit");

    std::vector<ScriptAction> actions;
    if (!options.scriptFile.empty()) {
        try {
            actions = LoadScript(options.scriptFile);
        } catch (const ScriptError& e) {
            return Refusal(1, e.what());
        }
    }

    // Everything is checked: from here on the run writes files.
    std::ofstream traceFile;
    std::ostream* traceOut = io.trace;
    if (!traceOut && !options.traceFile.empty()) {
        traceFile.open(options.traceFile, std::ios::binary | std::ios::trunc);
        if (!traceFile)
            return Refusal(2, "cannot write trace file " + options.traceFile + ": " + std::strerror(errno));
        traceOut = &traceFile;
    }
    std::optional<TraceWriter> writer;
    if (traceOut) writer.emplace(*traceOut, options.dt);

    Log log;
    if (io.messages && !options.quiet) log.AddSink(MessageSink(*io.messages));
    // Lines logged before the world exists (a damaged save set aside) reach the trace at frame 0.
    World* world = nullptr;
    std::vector<std::pair<LogLevel, std::string>> earlyLines;
    log.AddSink([&](LogLevel level, std::string_view text) {
        if (world)
            world->trace().Emit("log", {{"level", LogLevelName(level)}, {"text", text}});
        else
            earlyLines.emplace_back(level, text);
    });

    std::unique_ptr<KeyValueStore> prefs;
    if (options.prefsFile.empty())
        prefs = std::make_unique<MemoryKeyValueStore>();
    else
        prefs = std::make_unique<FileKeyValueStore>(options.prefsFile, log);
    AssetLibrary assets(options.assetsDir.empty() ? DUELHALL_DEFAULT_ASSETS_DIR : options.assetsDir);
    // Before the world: its trace sink uses them until the world is gone.
    RunTally tally;
    bool untilSeen = false;
    // The outside services, simulated; the analytics recorder outlives the world that reports to it.
    RecordingAnalytics analytics;
    World w({log, *prefs, &assets}, options.seed);
    world = &w;
    AddSimulatedServices(w, options, analytics);

    w.trace().SetSink([&](const Trace::Record& r) {
        if (writer) writer->Write(r);
        tally.Observe(r);
        if (!options.until.empty() && r.value("type", "") == "event" && r.value("name", "") == options.until)
            untilSeen = true;
    });
    for (const auto& [level, text] : earlyLines)
        w.trace().Emit("log", {{"level", LogLevelName(level)}, {"text", text}});
    prefs->SetObserver([&](std::string_view key, std::optional<int32_t> value) {
        Trace::Record r{{"key", key}};
        if (value)
            r["value"] = *value;
        else
            r["value"] = nullptr;
        w.trace().Emit("prefs", r);
    });
    RegisterGameScenes(w);

    std::string exitReason = "seconds";
    std::string failure;
    int status = 0;
    int64_t frames = 0;
    double gameSeconds = 0;
    // A trace that cannot be written (a full disk) ends the run: what it was asked for is lost.
    auto traceFailed = [&] {
        if (!writer || !writer->failed()) return false;
        exitReason = "trace-failed";
        failure = "trace file " + options.traceFile + " could not be written";
        status = 1;
        return true;
    };
    auto saveFailed = [&] {
        if (prefs->WriteFailureCount() == 0) return false;
        exitReason = "save-failed";
        failure = "saved settings could not be written: " + prefs->LastWriteError();
        status = 1;
        return true;
    };
    try {
        for (const auto& [key, value] : options.presets) prefs->SetInt(key, value);
        tally.StartCountingCoins(prefs->GetInt(kCoinsKey));
        if (!saveFailed()) {  // a preset that could not be saved: no scene opens
            w.OpenFirstScene(options.scene);
            ScriptPlayer player(std::move(actions), options.scriptFile);
            std::optional<Bot> bot;
            if (options.bot) bot.emplace(options.seed);
            const auto dt = static_cast<float>(options.dt);
            // Frames are counted and times are frame × --dt, so a long run does not drift.
            // Each pass ends the previous frame's checks, then runs one frame.
            for (;;) {
                if (saveFailed()) break;
                if (untilSeen) {
                    exitReason = "until";
                    break;
                }
                if (w.quitRequested()) {
                    exitReason = "quit";
                    break;
                }
                if (frames >= totalFrames) break;
                if (io.stopSignal && *io.stopSignal) {
                    exitReason = "interrupted";
                    status = 128 + *io.stopSignal;
                    break;
                }
                player.ApplyDue(w, static_cast<double>(frames) * options.dt);
                if (bot) bot->Act(w, static_cast<double>(frames) * options.dt);
                if (saveFailed()) break;  // a scripted action's save: its frame does not run
                w.Step(dt);
                ++frames;
                gameSeconds += w.time().deltaTime();
                if (writer) writer->FrameDone(frames);
                if (traceFailed()) break;
            }
        }
    } catch (const AssetError& e) {
        exitReason = "asset-error";
        failure = e.what();
        status = 1;
    } catch (const ScriptError& e) {
        exitReason = "script-error";
        failure = e.what();
        status = 1;
    }

    if (writer && status == 0) {
        writer->Flush();
        traceFailed();
    }
    if (writer && status == 0) {
        writer->Flush();
        traceFailed();
    }
    SimOutcome out;
    out.status = status;
    out.error = failure;
    auto& s = out.summary;
    s["exit"] = exitReason;
    if (!failure.empty()) s["error"] = failure;
    if (exitReason == "interrupted") s["signal"] = SignalName(status - 128);
    s["scene"] = w.activeSceneName();
    s["frames"] = frames;
    s["seconds"] = Rounded(static_cast<double>(frames) * options.dt, 1e6);
    // Scaled frame times are floats: round off their accumulated noise.
    s["gameSeconds"] = Rounded(gameSeconds, 1e4);
    s["wallSeconds"] =
        Rounded(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(), 1e6);
    s["scenes"] = tally.scenes();
    s["battles"] = {{"won", tally.battlesWon()}, {"lost", tally.battlesLost()}};
    s["wavesCleared"] = tally.wavesCleared();
    s["coinsBanked"] = tally.coinsBanked();
    s["player"] = PlayerSummary(w);
    s["prefs"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : prefs->Entries()) s["prefs"][key] = value;
    // The store outlives the world; its writes while the world goes are not part of the run.
    prefs->SetObserver(nullptr);
    if (writer) writer->Flush();
    return out;
}

}  // namespace dh::sim
