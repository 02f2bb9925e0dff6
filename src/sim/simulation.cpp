#include "sim/simulation.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "platform/assets/asset_error.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/file_key_value_store.h"
#include "platform/prefs/memory_key_value_store.h"
#include "scenes/game_scenes.h"
#include "sim/script.h"
#include "sim/script_player.h"

#ifndef DUELHALL_DEFAULT_ASSETS_DIR
#define DUELHALL_DEFAULT_ASSETS_DIR "assets"
#endif

namespace dh::sim {

namespace {

SimOutcome Failure(int status, std::string message) {
    SimOutcome out;
    out.status = status;
    out.error = std::move(message);
    return out;
}

}  // namespace

SimOutcome RunSimulation(const SimOptions& options, std::ostream* traceOut) {
    auto wallStart = std::chrono::steady_clock::now();

    std::vector<ScriptAction> actions;
    if (!options.scriptFile.empty()) {
        try {
            actions = LoadScript(options.scriptFile);
        } catch (const ScriptError& e) {
            return Failure(1, e.what());
        }
    }

    Log log;
    std::unique_ptr<KeyValueStore> prefs;
    if (options.prefsFile.empty())
        prefs = std::make_unique<MemoryKeyValueStore>();
    else
        prefs = std::make_unique<FileKeyValueStore>(options.prefsFile, log);
    AssetLibrary assets(options.assetsDir.empty() ? DUELHALL_DEFAULT_ASSETS_DIR : options.assetsDir);
    World world({log, *prefs, &assets}, options.seed);

    bool untilSeen = false;
    world.trace().SetSink([&](const Trace::Record& r) {
        if (traceOut) *traceOut << r.dump() << '\n';
        if (!options.until.empty() && r["type"] == "event" && r["name"] == options.until) untilSeen = true;
    });
    log.AddSink([&](LogLevel level, std::string_view text) {
        world.trace().Emit("log", {{"level", LogLevelName(level)}, {"text", text}});
    });
    prefs->SetObserver([&](std::string_view key, std::optional<int32_t> value) {
        Trace::Record r{{"key", key}};
        if (value) r["value"] = *value;
        else r["value"] = nullptr;
        world.trace().Emit("prefs", r);
    });

    RegisterGameScenes(world);
    if (world.sceneBuildIndex(options.scene) < 0) return Failure(2, "unknown scene \"" + options.scene + "\"");

    std::string exitReason = "seconds";
    int64_t frames = 0;
    double gameSeconds = 0;
    try {
        for (const auto& [key, value] : options.presets) prefs->SetInt(key, value);
        world.OpenFirstScene(options.scene);
        ScriptPlayer player(std::move(actions), options.scriptFile);
        const auto dt = static_cast<float>(options.dt);
        // Frames are counted, not summed, so a long run does not drift.
        const auto totalFrames = static_cast<int64_t>(std::ceil(options.seconds / options.dt - 1e-9));
        while (frames < totalFrames) {
            player.ApplyDue(world, world.time().unscaledTime());
            world.Step(dt);
            ++frames;
            gameSeconds += world.time().deltaTime();
            if (untilSeen) {
                exitReason = "until";
                break;
            }
            if (world.quitRequested()) {
                exitReason = "quit";
                break;
            }
        }
    } catch (const AssetError& e) {
        return Failure(1, e.what());
    } catch (const ScriptError& e) {
        return Failure(1, e.what());
    }

    SimOutcome out;
    auto& s = out.summary;
    s["exit"] = exitReason;
    s["scene"] = world.activeSceneName();
    s["frames"] = frames;
    // Frame times are floats: round off their accumulated noise.
    s["seconds"] = std::round(world.time().unscaledTime() * 1e4) / 1e4;
    s["gameSeconds"] = std::round(gameSeconds * 1e4) / 1e4;
    s["wallSeconds"] =
        std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() * 1e6) / 1e6;
    s["prefs"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : prefs->Entries()) s["prefs"][key] = value;
    return out;
}

}  // namespace dh::sim
