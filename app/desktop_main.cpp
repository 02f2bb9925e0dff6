// duelhall: the game in a desktop window. The world steps on the real clock (or on a fixed one
// with --dt, for tests), drawn by the GL ES renderer, played with mouse, keyboard or gamepad.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop_audio.h"
#include "desktop_controls.h"
#include "desktop_crowd.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/analytics/recording_analytics.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/asset_library.h"
#include "platform/camera/screen.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/crosspromo/simulated_cross_promo.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/test_ad_screen.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/prefs/file_key_value_store.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/prefs/save_directory.h"
#include "platform/ui/ui_system.h"
#include "platform/window/glfw_window.h"
#include "presentation/figure/fighter_figures.h"
#include "scenes/game_scenes.h"
#include "services/service_platform.h"
#include "sim/bot.h"
#include "sim/script.h"
#include "sim/script_player.h"

#ifdef DUELHALL_COUNT_ALLOCATIONS
// A build for tests and measurements counts the game thread's heap allocations (the replaced
// operator new of bench/common); the game itself ships without it.
#include "alloc_counter.h"
#endif

#ifndef DUELHALL_DEFAULT_ASSETS_DIR
#define DUELHALL_DEFAULT_ASSETS_DIR "assets"
#endif

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Capture {
    long frame;
    std::string path;
};

struct Options {
    std::string scene = dh::kSplashSceneName;
    uint64_t seed = 0;  // 0: from the clock
    std::string script, prefs, trace, assets = DUELHALL_DEFAULT_ASSETS_DIR;
    bool bot = false, memoryPrefs = false, mute = false;
    double dt = 0;     // fixed frame time; 0: the real clock
    long frames = -1;  // stop after this many frames; -1: until the window closes
    long benchFrames = 0;
    long benchEnemies = 0;
    std::vector<Capture> captures;
    int width = 0, height = 0;
};

const char* kHelp =
    "usage: duelhall [options]\n"
    "  --scene NAME          first scene (QX_SplashScreen, Menu, Gameplay; default the splash)\n"
    "  --seed N              random seed (default: from the clock)\n"
    "  --size WxH            window size (default: the last run's, else 1280x720)\n"
    "  --dt S                fixed frame time instead of the real clock\n"
    "  --frames N            quit after N frames\n"
    "  --capture-at N:FILE   save the frame after frame N as a PNG (repeatable)\n"
    "  --script FILE         scripted taps and moves, as for duelhall-sim\n"
    "  --bot                 the simulator's bot plays the battles\n"
    "  --bench-frames N      run N frames, then print median render and frame times as JSON\n"
    "  --bench-enemies N     with --bench-frames in a battle: N enemies that never fall\n"
    "  --trace FILE          write what happened as JSON Lines, as duelhall-sim does\n"
    "  --prefs FILE          saved settings file (default: the user's data folder)\n"
    "  --memory-prefs        keep saved settings in memory only\n"
    "  --mute                no sound\n"
    "keys: WASD/arrows walk, J attack, K kick, L/Space defend, Esc pause, Z screenshot, F11 full screen\n";

bool Parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        try {
            if (a == "--help" || a == "-h") {
                std::fputs(kHelp, stdout);
                std::exit(0);
            } else if (a == "--bot")
                o.bot = true;
            else if (a == "--memory-prefs")
                o.memoryPrefs = true;
            else if (a == "--mute")
                o.mute = true;
            else if (a == "--scene" || a == "--seed" || a == "--size" || a == "--dt" || a == "--frames" ||
                     a == "--capture-at" || a == "--script" || a == "--bench-frames" ||
                     a == "--bench-enemies" || a == "--prefs" || a == "--trace" || a == "--assets") {
                const auto v = value();
                if (!v) {
                    error = a + " needs a value";
                    return false;
                }
                if (a == "--scene")
                    o.scene = *v;
                else if (a == "--seed")
                    o.seed = std::stoull(*v);
                else if (a == "--dt")
                    o.dt = std::stod(*v);
                else if (a == "--frames")
                    o.frames = std::stol(*v);
                else if (a == "--bench-frames")
                    o.benchFrames = std::stol(*v);
                else if (a == "--bench-enemies")
                    o.benchEnemies = std::stol(*v);
                else if (a == "--script")
                    o.script = *v;
                else if (a == "--prefs")
                    o.prefs = *v;
                else if (a == "--trace")
                    o.trace = *v;
                else if (a == "--assets")
                    o.assets = *v;
                else if (a == "--size") {
                    const auto x = v->find('x');
                    if (x == std::string::npos) throw std::invalid_argument("size");
                    o.width = std::stoi(v->substr(0, x));
                    o.height = std::stoi(v->substr(x + 1));
                    if (o.width < 160 || o.height < 120) throw std::invalid_argument("size");
                } else {
                    const auto colon = v->find(':');
                    if (colon == std::string::npos) throw std::invalid_argument("capture");
                    o.captures.push_back({std::stol(v->substr(0, colon)), v->substr(colon + 1)});
                }
            } else {
                error = "unknown option " + a + " (see --help)";
                return false;
            }
        } catch (const std::exception&) {
            error = "bad value for " + a;
            return false;
        }
    }
    if (o.dt < 0 || o.dt > 1) {
        error = "--dt must be between 0 and 1 second";
        return false;
    }
    return true;
}

// Heap allocations made on this thread so far, where the build counts them.
long AllocationsSoFar() {
#ifdef DUELHALL_COUNT_ALLOCATIONS
    return static_cast<long>(dh::bench::AllocationCount());
#else
    return -1;
#endif
}

// The last frames of a benchmark run, after the waves have spawned and every shader and buffer
// has been made: what a steady frame costs in allocations.
constexpr long kSteadyFrames = 60;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int Run(const Options& options) {
    const std::filesystem::path dataDir = dh::DefaultSaveDirectory();
    const std::filesystem::path geometryFile = dataDir / "window.txt";

    dh::Log log;
    log.AddSink([](dh::LogLevel level, std::string_view text) {
        if (level != dh::LogLevel::Info)
            std::fprintf(stderr, "duelhall: %s: %.*s\n", std::string(dh::LogLevelName(level)).c_str(),
                         static_cast<int>(text.size()), text.data());
    });
    std::unique_ptr<dh::KeyValueStore> prefs;
    if (options.memoryPrefs)
        prefs = std::make_unique<dh::MemoryKeyValueStore>();
    else
        prefs = std::make_unique<dh::FileKeyValueStore>(
            options.prefs.empty() ? dataDir / "settings.json" : std::filesystem::path(options.prefs), log);
    dh::AssetLibrary assets(options.assets);

    dh::GlfwWindow window;
    dh::GlfwWindow::Options windowOptions;
    if (options.width > 0)
        windowOptions.geometry = dh::WindowGeometry{0, 0, options.width, options.height};
    else
        windowOptions.geometry = dh::LoadWindowGeometry(geometryFile);
    windowOptions.vsync = options.benchFrames == 0 && options.dt == 0;
    std::string error;
    if (!window.Open(windowOptions, error)) {
        std::fprintf(stderr,
                     "duelhall: %s\nThere is no desktop to show the game on. Run it under a virtual display "
                     "(xvfb-run -a scripts/play) or play the headless simulator (scripts/play --headless).\n",
                     error.c_str());
        return 3;
    }

    const uint64_t seed =
        options.seed ? options.seed
                     : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::ofstream traceFile;  // before the world, whose last records it takes
    dh::World world({log, *prefs, &assets}, seed);
    auto renderer = std::make_unique<dh::gl::GlRenderer>(world, kFontPath);
    dh::gl::GlRenderer& gl = *renderer;
    dh::FighterFigures figures;
    gl.SetSceneExtras(&figures);
    const dh::ScreenMetrics metrics{window.framebufferWidth(), window.framebufferHeight(), window.dpi()};
    world.AddSystem<dh::Screen>(metrics, std::move(renderer));
    dh::InputSystem& input = dh::InputSystem::Of(world);
    window.SetInput(&input);

    InstallDesktopAudio(world, log, options.mute);

    // The publisher services talk to local stand-ins: test ads on screen, analytics appended to a
    // file in the user's data folder (nothing leaves the machine), a cross-promotion popup.
    auto& adNetwork = world.AddSystem<dh::SimulatedAdNetwork>(seed);
    auto& adScreen = world.AddSystem<dh::gl::TestAdScreen>(world, adNetwork);
    if (!options.trace.empty()) {
        traceFile.open(options.trace);
        if (!traceFile) {
            std::fprintf(stderr, "duelhall: cannot write %s\n", options.trace.c_str());
            return 1;
        }
        world.trace().SetSink([&traceFile](const dh::Trace::Record& r) { traceFile << r.dump() << '\n'; });
        adNetwork.SetTrace(&world.trace());
    }
    auto& crossPromo = world.AddSystem<dh::SimulatedCrossPromo>();
    dh::RecordingAnalytics analytics(&world.trace());
    if (!options.memoryPrefs) analytics.SetFile(dataDir / "analytics.jsonl");
    auto& services = world.AddSystem<dh::ServicePlatform>();
    services.ads = &adScreen;
    services.analytics = &analytics;
    services.crossPromo = &crossPromo;
    dh::DesktopControls controls;
    window.onKey = [&](int key, bool down) { controls.OnKey(world, key, down); };
    window.onFocus = [&](bool focused) { controls.OnFocus(world, focused); };
    window.onMinimise = [&](bool minimised) { controls.OnFocus(world, !minimised); };

    std::optional<dh::sim::ScriptPlayer> script;
    if (!options.script.empty()) script.emplace(dh::sim::LoadScript(options.script), options.script);
    std::optional<dh::sim::Bot> bot;
    if (options.bot) bot.emplace(seed);

    dh::RegisterGameScenes(world);
    auto syncSize = [&] {
        const dh::Vec2 size{static_cast<float>(window.framebufferWidth()),
                            static_cast<float>(window.framebufferHeight())};
        dh::UiSystem::Of(world).SetScreenSize(size);
        dh::Screen::Of(world).SetMetrics(
            {window.framebufferWidth(), window.framebufferHeight(), window.dpi()});
        gl.SetFramebufferSize({window.framebufferWidth(), window.framebufferHeight()});
    };
    syncSize();
    world.OpenFirstScene(options.scene);

    const long lastFrame = options.benchFrames > 0 ? options.benchFrames : options.frames;
    std::vector<double> renderTimes, frameTimes;
    renderTimes.reserve(static_cast<size_t>(std::max(0L, options.benchFrames)));
    frameTimes.reserve(renderTimes.capacity());
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double runTime = 0;
    long frameAllocations = 0, renderAllocations = 0;
    for (long frame = 0; lastFrame < 0 || frame < lastFrame; ++frame) {
        const bool steady = options.benchFrames > 0 && frame >= options.benchFrames - kSteadyFrames;
        const long frameAllocationsBefore = AllocationsSoFar();
        const auto frameStart = Clock::now();
        window.PollEvents();
        if (window.closeRequested() || world.quitRequested()) break;
        syncSize();
        controls.Apply(world, window.ReadGamepad());
        if (script) script->ApplyDue(world, runTime);
        if (bot) bot->Act(world, runTime);
        const double real = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        const double dt = options.dt > 0 ? options.dt : (frame == 0 ? 1.0 / 60 : real);
        world.Step(static_cast<float>(dt));
        if (frame == 0 && options.benchEnemies > 0 &&
            !dh::CrowdTheBattle(world, static_cast<size_t>(options.benchEnemies)))
            std::fprintf(stderr, "duelhall: --bench-enemies needs a battle (--scene Gameplay)\n");
        runTime += dt;
        const auto renderStart = Clock::now();
        const long renderAllocationsBefore = AllocationsSoFar();
        gl.Draw();
        if (options.benchFrames > 0) dh::gl::FinishGl();
        if (steady) renderAllocations += AllocationsSoFar() - renderAllocationsBefore;
        const auto renderEnd = Clock::now();
        for (const Capture& c : options.captures)
            if (c.frame == frame) {
                std::string captureError;
                if (!gl.CaptureToPng(c.path, captureError))
                    std::fprintf(stderr, "duelhall: %s\n", captureError.c_str());
            }
        window.SwapBuffers();
        if (options.benchFrames > 0) {
            renderTimes.push_back(std::chrono::duration<double, std::milli>(renderEnd - renderStart).count());
            frameTimes.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
        }
        if (steady) frameAllocations += AllocationsSoFar() - frameAllocationsBefore;
    }
    if (options.benchFrames > 0) {
        // The first second warms caches and spawns the waves; the median ignores it anyway.
        std::printf(
            "{\"frames\": %zu, \"width\": %d, \"height\": %d, \"median_render_ms\": %.3f, "
            "\"median_frame_ms\": %.3f",
            frameTimes.size(), window.framebufferWidth(), window.framebufferHeight(), Median(renderTimes),
            Median(frameTimes));
        // Allocations over the last frames, where the build counts them.
        if (AllocationsSoFar() >= 0 && static_cast<long>(frameTimes.size()) >= kSteadyFrames)
            std::printf(
                ", \"steady_frames\": %ld, \"steady_frame_allocations\": %ld, \"steady_render_allocations\": "
                "%ld",
                kSteadyFrames, frameAllocations, renderAllocations);
        std::printf("}\n");
    }
    if (options.width == 0 && !dh::SaveWindowGeometry(geometryFile, window.geometry()))
        std::fprintf(stderr, "duelhall: cannot save the window's size in %s\n",
                     geometryFile.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "duelhall: %s\n", error.c_str());
        return 2;
    }
    try {
        return Run(options);
    } catch (const dh::AssetError& e) {
        std::fprintf(stderr, "duelhall: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "duelhall: %s\n", e.what());
        return 1;
    }
}
