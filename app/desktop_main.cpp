// duelhall: the game in a desktop window. The world steps on the real clock (or on a fixed one
// with --dt, for tests), drawn by the GL ES renderer, played with mouse, keyboard or gamepad.
// The command line is read and checked in desktop_options.*; this file runs the game.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "bench_battle_fill.h"
#include "build_version.h"
#include "desktop_audio.h"
#include "desktop_controls.h"
#include "desktop_options.h"
#include "desktop_trace.h"
#include "install_layout.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/ads/test_ad_screen.h"
#include "platform/analytics/recording_analytics.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/asset_library.h"
#include "platform/camera/screen.h"
#include "platform/core/world.h"
#include "platform/crosspromo/simulated_cross_promo.h"
#include "platform/gl/gl_renderer.h"
#include "platform/input/input_system.h"
#include "platform/launch/desktop_url_opener.h"
#include "platform/launch/headless_url_opener.h"
#include "platform/launch/launch_system.h"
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
#include "stop_signal.h"

#ifdef DUELHALL_COUNT_ALLOCATIONS
// A build for tests and measurements counts the game thread's heap allocations (the replaced
// operator new of bench/common); the game itself ships without it.
#include "alloc_counter.h"
#endif

#ifndef DUELHALL_DEFAULT_ASSETS_DIR
#define DUELHALL_DEFAULT_ASSETS_DIR "assets"
#endif
#ifndef DUELHALL_DEFAULT_FONT
// Used only when the build names no font of its own.
#define DUELHALL_DEFAULT_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace {

using dh::app::stopSignal;

// A privacy-policy link is traced, as the simulator traces it, and opened in the browser.
class TracedUrlOpener : public dh::UrlOpener {
  public:
    TracedUrlOpener(dh::HeadlessUrlOpener& traced, dh::Log& log) : traced_(traced), browser_(log) {}
    // The order matters: the browser is asked only when the traced opener returned true, and the
    // result is true only when both did.
    bool Open(std::string_view url) override { return traced_.Open(url) && browser_.Open(url); }

  private:
    // Borrowed from the launch system, so this opener must not be used after that system is gone.
    dh::HeadlessUrlOpener& traced_;
    dh::DesktopUrlOpener browser_;
};

// Heap allocations made on this thread so far, where the build counts them.
long AllocationsSoFar() {
#ifdef DUELHALL_COUNT_ALLOCATIONS
    // A running total; callers subtract two readings to get the cost of a stretch of code.
    return static_cast<long>(dh::bench::AllocationCount());
#else
    // Marks a build that does not count. Differences of two such readings are 0, and the benchmark
    // report tests for a negative value before it prints any allocation figures.
    return -1;
#endif
}

// The last frames of a benchmark run, after the waves have spawned and every shader and buffer
// has been made: what a steady frame costs in allocations.
constexpr long kSteadyFrames = 60;

// Takes a copy because sorting reorders it. With an even count it gives the upper of the two
// middle values: 1, 2, 3, 4 yields 3.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Builds the game, runs the frame loop and returns the exit code: 0, 1 for a failed trace or
// capture, 3 without a window, or 128 plus a stop signal's number. Locals are destroyed in reverse
// order, so the log, declared first, outlives the store, the window and the world that use it.
// Keep that order when adding objects.
int Run(const dh::DesktopOptions& options, const dh::DesktopFiles& files,
        std::vector<dh::sim::ScriptAction> actions) {
    dh::Log log;
    // Info lines are left out of the terminal; the second sink below takes every level.
    log.AddSink([](dh::LogLevel level, std::string_view text) {
        if (level != dh::LogLevel::Info)
            std::fprintf(stderr, "duelhall: %s: %.*s\n", std::string(dh::LogLevelName(level)).c_str(),
                         static_cast<int>(text.size()), text.data());
    });
    // Lines logged before the world exists (a damaged save set aside) reach the trace at frame 0.
    dh::World* tracedWorld = nullptr;
    // Keeps its own copies, since a string_view does not own the text it points to.
    std::vector<std::pair<dh::LogLevel, std::string>> earlyLines;
    log.AddSink([&](dh::LogLevel level, std::string_view text) {
        if (tracedWorld)
            tracedWorld->trace().Emit("log", {{"level", dh::LogLevelName(level)}, {"text", text}});
        else
            earlyLines.emplace_back(level, text);
    });

    // Stays empty without --trace, and each later use tests it first.
    std::optional<dh::DesktopTrace> trace;
    if (!options.trace.empty()) {
        std::string error;
        if (!trace.emplace().Open(options.trace, error)) {
            std::fprintf(stderr, "duelhall: %s\n", error.c_str());
            return 1;
        }
    }

    if (!files.analyticsLog.empty()) {  // the player's data folder, for the player's eyes only
        const std::filesystem::path folder = files.analyticsLog.parent_path();
        std::error_code ec;
        // Access is narrowed to the owner only for a folder made just now; one that already exists
        // keeps its permissions. The error_code forms do not throw, so a failure here does not
        // stop the game.
        if (!std::filesystem::exists(folder, ec) && std::filesystem::create_directories(folder, ec))
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    }
    std::unique_ptr<dh::KeyValueStore> prefs;
    // An empty path is how FilesOf says that nothing is to be kept on disk.
    if (files.saves.empty())
        prefs = std::make_unique<dh::MemoryKeyValueStore>();
    else
        prefs = std::make_unique<dh::FileKeyValueStore>(files.saves, log);
    dh::AssetLibrary assets(options.assets.empty()
                                ? dh::InstalledDataPath("assets", DUELHALL_DEFAULT_ASSETS_DIR)
                                : options.assets);

    dh::GlfwWindow window;
    dh::GlfwWindow::Options windowOptions;
    // A size from the command line wins over the one remembered from the last run; with neither,
    // the window options keep their defaults.
    if (options.width > 0)
        windowOptions.geometry = dh::WindowGeometry{0, 0, options.width, options.height};
    else if (!files.windowSize.empty())
        windowOptions.geometry = dh::LoadWindowGeometry(files.windowSize);
    // Benchmarks and fixed-step runs must not wait for the display: 1200 frames at 60 Hz would
    // take at least 20 seconds.
    windowOptions.vsync = options.benchFrames == 0 && options.dt == 0;
    std::string error;
    // Comes before the renderer is made, since GL calls need a current context, which the window
    // brings.
    if (!window.Open(windowOptions, error)) {
        std::fprintf(stderr,
                     "duelhall: %s\nThere is no desktop to show the game on. Run it on a virtual display and "
                     "watch the bot play: xvfb-run -a duelhall --bot --dt 0.0167 --frames 1200 --capture-at "
                     "1199:battle.png (then look at battle.png), or play the headless simulator "
                     "(scripts/play --headless).\n",
                     error.c_str());
        return 3;
    }

    // The world, the ad network and the bot all get this one value, so a single --seed settles all
    // three.
    const uint64_t seed = options.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    dh::World world({log, *prefs, &assets}, seed);
    auto renderer = std::make_unique<dh::gl::GlRenderer>(
        world, dh::InstalledDataPath("fonts/DejaVuSans.ttf", DUELHALL_DEFAULT_FONT));
    // Ownership moves into the Screen system below, which leaves `renderer` empty; this reference
    // is what the loop draws through.
    dh::gl::GlRenderer& gl = *renderer;
    dh::FighterFigures figures;
    gl.SetSceneExtras(&figures);
    const dh::ScreenMetrics metrics{window.framebufferWidth(), window.framebufferHeight(), window.dpi()};
    world.AddSystem<dh::Screen>(metrics, std::move(renderer));
    dh::InputSystem& input = dh::InputSystem::Of(world);
    window.SetInput(&input);
    dh::LaunchSystem& launch = dh::LaunchSystem::Of(world);
    TracedUrlOpener urlOpener(launch.headlessUrlOpener(), log);
    launch.SetUrlOpener(&urlOpener);

    InstallDesktopAudio(world, log, options.mute);

    // The publisher services talk to local stand-ins: test ads on screen, analytics appended to a
    // file in the user's data folder (nothing leaves the machine), a cross-promotion popup.
    auto& adNetwork = world.AddSystem<dh::SimulatedAdNetwork>(seed);
    auto& adScreen = world.AddSystem<dh::TestAdScreen>(world, adNetwork);
    if (trace) {
        // The sink is in place before the early lines are replayed below, otherwise they would
        // miss the file.
        world.trace().SetSink([&trace](const dh::Trace::Record& r) { trace->Write(r); });
        adNetwork.SetTrace(&world.trace());
        tracedWorld = &world;
        for (const auto& [level, text] : earlyLines)
            world.trace().Emit("log", {{"level", dh::LogLevelName(level)}, {"text", text}});
        // A change that comes without a value is written as null, which keeps it apart from a
        // stored 0.
        prefs->SetObserver([&world](std::string_view key, std::optional<int32_t> value) {
            dh::Trace::Record r{{"key", key}};
            if (value)
                r["value"] = *value;
            else
                r["value"] = nullptr;
            world.trace().Emit("prefs", r);
        });
    }
    // Ends before the world does: what the world's teardown logs or saves is not traced.
    struct Untrace {
        dh::KeyValueStore& prefs;
        dh::World*& tracedWorld;
        // Declared after the store and the world, so it is destroyed before either, also when an
        // exception leaves the function. The observer refers to the world and the log sink goes
        // through `tracedWorld`, so both links are cut while their targets still exist.
        ~Untrace() {
            prefs.SetObserver(nullptr);
            tracedWorld = nullptr;
        }
    } untrace{*prefs, tracedWorld};
    auto& crossPromo = world.AddSystem<dh::SimulatedCrossPromo>();
    dh::RecordingAnalytics analytics(&world.trace());
    if (!files.analyticsLog.empty()) analytics.SetFile(files.analyticsLog, &log);
    auto& services = world.AddSystem<dh::ServicePlatform>();
    // The services hold plain pointers: the ad screen and the cross-promotion belong to the world,
    // the analytics object to this function.
    services.ads = &adScreen;
    services.analytics = &analytics;
    services.crossPromo = &crossPromo;
    dh::DesktopControls controls;
    window.onKey = [&](int key, bool down) { controls.OnKey(world, key, down); };
    window.onFocus = [&](bool focused) { controls.OnFocus(world, focused); };
    // Being minimised is passed on as a loss of focus, so both go through one flag in the
    // controls.
    window.onMinimise = [&](bool minimised) { controls.OnFocus(world, !minimised); };

    std::optional<dh::sim::ScriptPlayer> script;
    if (!options.script.empty()) script.emplace(std::move(actions), options.script);
    std::optional<dh::sim::Bot> bot;
    if (options.bot) bot.emplace(seed);

    dh::RegisterGameScenes(world);
    // The UI, the screen metrics and the renderer each keep a size, and they must agree within a
    // frame, so all three are set together.
    auto syncSize = [&] {
        const dh::Vec2 size{static_cast<float>(window.framebufferWidth()),
                            static_cast<float>(window.framebufferHeight())};
        dh::UiSystem::Of(world).SetScreenSize(size);
        dh::Screen::Of(world).SetMetrics(
            {window.framebufferWidth(), window.framebufferHeight(), window.dpi()});
        gl.SetFramebufferSize({window.framebufferWidth(), window.framebufferHeight()});
    };
    // The first scene must open with the real size already in place.
    syncSize();
    world.OpenFirstScene(options.scene.empty() ? dh::kSplashSceneName : options.scene);

    int status = 0;
    // --bench-frames wins over --frames. A negative value means no limit, and the loop then ends
    // only on a close, a quit or a stop signal.
    const long lastFrame = options.benchFrames > 0 ? options.benchFrames : options.frames;
    std::vector<double> renderTimes, frameTimes;
    // Reserved in full so that push_back does not allocate inside the measured frames and spoil
    // the steady count.
    renderTimes.reserve(static_cast<size_t>(std::max(0L, options.benchFrames)));
    frameTimes.reserve(renderTimes.capacity());
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double runTime = 0;
    long frameAllocations = 0, renderAllocations = 0;
    for (long frame = 0; lastFrame < 0 || frame < lastFrame; ++frame) {
        // With 300 benchmark frames these are frames 240 to 299.
        const bool steady = options.benchFrames > 0 && frame >= options.benchFrames - kSteadyFrames;
        const long frameAllocationsBefore = AllocationsSoFar();
        const auto frameStart = Clock::now();
        window.PollEvents();
        // Checked right after the events, so a close request ends the run without stepping or
        // drawing another frame.
        if (window.closeRequested() || world.quitRequested() || stopSignal) break;
        // A resize just received takes effect before input is applied and the frame is stepped and
        // drawn.
        syncSize();
        controls.Apply(world, window.ReadGamepad());
        // Script and bot go by game time before this step, so the first frame sees 0 and a fixed
        // --dt gives them the same times on every run.
        if (script) script->ApplyDue(world, runTime);
        if (bot) bot->Act(world, runTime);
        const double real = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        // `last` was set just before the loop, so the first real difference would be almost
        // nothing; 1/60 s stands in for it.
        const double dt = options.dt > 0 ? options.dt : (frame == 0 ? 1.0 / 60 : real);
        world.Step(static_cast<float>(dt));
        // Done once, after the first step. Outside a battle it only prints a hint and the run goes
        // on.
        if (frame == 0 && options.benchEnemies > 0 &&
            !dh::FillBattleForBenchmark(world, static_cast<size_t>(options.benchEnemies)))
            std::fprintf(stderr, "duelhall: --bench-enemies needs a battle (--scene Gameplay)\n");
        // With 300 benchmark frames the last number may appear at frame 239, just before the
        // steady frames begin, so making numbers is not counted in them.
        if (options.benchEnemies > 0)
            dh::DrillBattleEffects(world, frame, options.benchFrames - kSteadyFrames - 1);
        runTime += dt;
        const auto renderStart = Clock::now();
        const long renderAllocationsBefore = AllocationsSoFar();
        if (frame == options.gpuRebuildAt) gl.RebuildGpuState();
        gl.Draw();
        // Sits inside the timed span, so whatever it takes counts as render time.
        if (options.benchFrames > 0) dh::gl::FinishGl();
        // These allocations are part of the frame's total as well; the two figures are not to be
        // added.
        if (steady) renderAllocations += AllocationsSoFar() - renderAllocationsBefore;
        const auto renderEnd = Clock::now();
        for (const dh::DesktopCapture& c : options.captures)
            if (c.frame == frame) {
                std::string captureError;
                // Read before the swap, because the back buffer's contents are undefined
                // afterwards. It falls outside the render time but inside the frame time. A
                // failure sets the exit code and the run continues.
                if (!gl.CaptureToPng(c.path, captureError)) {
                    std::fprintf(stderr, "duelhall: %s\n", captureError.c_str());
                    status = 1;
                }
            }
        window.SwapBuffers();
        // The frame time runs from before the events to after the swap, while the render time
        // covers only the drawing.
        if (options.benchFrames > 0) {
            renderTimes.push_back(std::chrono::duration<double, std::milli>(renderEnd - renderStart).count());
            frameTimes.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
        }
        if (steady) frameAllocations += AllocationsSoFar() - frameAllocationsBefore;
        if (trace) {
            // A trace failure stays set, so comparing before and after prints it once instead of
            // on every later frame.
            const bool failedBefore = trace->failure().has_value();
            trace->FrameDone();
            if (!failedBefore && trace->failure())
                std::fprintf(stderr, "duelhall: %s\n", trace->failure()->c_str());
        }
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
        // Closed separately because the allocation fields before it are optional.
        std::printf("}\n");
    }
    // A size given with --size is meant for that run and does not replace the remembered one. A
    // failed save only prints a warning.
    if (!files.windowSize.empty() && options.width == 0 &&
        !dh::SaveWindowGeometry(files.windowSize, window.geometry()))
        std::fprintf(stderr, "duelhall: cannot save the window's size in %s\n",
                     files.windowSize.string().c_str());
    if (trace) {
        const bool failedBefore = trace->failure().has_value();
        // Finish also reports a failure from earlier frames: that one was printed already, but it
        // still makes the exit code 1.
        if (auto failure = trace->Finish()) {
            if (!failedBefore) std::fprintf(stderr, "duelhall: %s\n", failure->c_str());
            status = 1;
        }
    }
    // Follows the shell convention: SIGINT (2) gives 130 and SIGTERM (15) gives 143. It takes
    // precedence over `status`, and the steps above have run by then.
    if (stopSignal) return 128 + stopSignal;
    return status;
}

}  // namespace

// Settles everything that can be refused from the command line before Run opens a window: options,
// clashing paths, the scene name, then the script. Exit code 2 means a bad command line, 1 a
// script or run that failed.
int main(int argc, char** argv) {
    std::string error;
    const auto options = dh::ParseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "duelhall: %s\n", error.c_str());
        return 2;
    }
    // Tested before --version, so --help wins when both are given. The whole line has been parsed
    // by now, so a wrong option elsewhere is reported instead of the help.
    if (options->help) {
        std::fputs(dh::DesktopHelpText(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("duelhall %s\n", dh::BuildVersion());
        return 0;
    }
    const dh::DesktopFiles files = dh::FilesOf(*options, dh::DefaultSaveDirectory());
    if (auto clash = dh::CheckDesktopPaths(*options, files)) {
        std::fprintf(stderr, "duelhall: %s\n", clash->c_str());
        return 2;
    }
    // An empty name means the splash scene, so only a name that was given is checked.
    if (!options->scene.empty() && !dh::IsGameSceneName(options->scene)) {
        std::fprintf(stderr, "duelhall: unknown scene \"%s\" (the scenes are %s, %s, %s)\n",
                     options->scene.c_str(), dh::kSplashSceneName, dh::kMenuSceneName,
                     dh::kGameplaySceneName);
        return 2;
    }
    // Loaded here so that a bad script ends the program before any window appears.
    std::vector<dh::sim::ScriptAction> actions;
    try {
        if (!options->script.empty()) actions = dh::sim::LoadScript(options->script);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "duelhall: %s\n", e.what());
        return 1;
    }
    // Installed only now; from here on the frame loop looks at the signal and leaves in order.
    dh::app::CatchStopSignals();
    try {
        return Run(*options, files, std::move(actions));
    } catch (const std::exception& e) {
        // Bad data (an asset error names the file and the field), a script line that failed.
        std::fprintf(stderr, "duelhall: %s\n", e.what());
        return 1;
    }
}
