/*
 * Runs the game inside a browser page: the constructor opens the canvas, builds the world with its
 * renderer, sound and services, and opens the first scene; after that the game advances by steps.
 * A step measures the interval, settles the canvas size, applies input, advances the world,
 * updates the battle watch, draws and flushes settings, in that order. The render scale, canvas
 * size and lost-context flag are shared by stepping, the context callbacks and the JSON queries.
 * Animation frames are skipped while the context is lost.
 */
#include "web_game.h"

#include <emscripten.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "bench_battle_fill.h"
#include "desktop_audio.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/ads/test_ad_screen.h"
#include "platform/camera/screen.h"
#include "platform/crosspromo/simulated_cross_promo.h"
#include "platform/gl/gl_renderer.h"
#include "platform/input/haptics.h"
#include "platform/input/input_system.h"
#include "platform/launch/launch_system.h"
#include "platform/ui/ui_system.h"
#include "presentation/game_settings.h"
#include "scenes/game_scenes.h"
#include "services/service_platform.h"
#include "web_battle_view.h"
#include "web_controls.h"

namespace dh::web {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Hands back the log it was given, so the sink can be attached inside the constructor's
// initializer list, before the settings are opened with that log.
Log& PageLog(Log& log) {
    log.AddSink([](LogLevel level, std::string_view text) {
        std::FILE* to = level == LogLevel::Info ? stdout : stderr;
        // The text is a view that need not end in a zero byte, so its length is passed along.
        std::fprintf(to, "duelhall: %s: %.*s\n", std::string(LogLevelName(level)).c_str(),
                     static_cast<int>(text.size()), text.data());
        std::fflush(to);
    });
    return log;
}

// The canvas's WebGL2 context through emscripten's GLFW.
GLFWwindow* OpenCanvas(float scale) {
    if (!glfwInit()) throw std::runtime_error("cannot start GLFW in this page");
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_SAMPLES, 0);     // every sample costs on a phone
    glfwWindowHint(GLFW_ALPHA_BITS, 0);  // an opaque canvas: the page never shows through
    const CanvasSize size = FitCanvasToPage(scale);
    GLFWwindow* window =
        glfwCreateWindow(size.framebufferWidth, size.framebufferHeight, "Duelhall", nullptr, nullptr);
    if (!window) throw std::runtime_error("this browser gives the page no WebGL2 context");
    glfwMakeContextCurrent(window);
    return window;
}

// The last argument is the game pointer given when the callback was registered.
EM_BOOL OnContextLost(int, const void*, void* game) {
    static_cast<WebGame*>(game)->ContextLost();
    return EM_TRUE;  // prevents the default: the browser then restores the context when it can
}

EM_BOOL OnContextRestored(int, const void*, void* game) {
    static_cast<WebGame*>(game)->ContextRestored();
    return EM_TRUE;
}

const char* SourceName(RenderScaleSource source) {
    switch (source) {
        case RenderScaleSource::Address:
            return "address";
        case RenderScaleSource::Setting:
            return "setting";
        case RenderScaleSource::Automatic:
            break;
    }
    return "automatic";
}

// Microseconds of page time are mixed into the clock's seconds, so two games started within the
// same second still tend to differ.
uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::time(nullptr)) * 1000003u ^
           static_cast<uint64_t>(emscripten_get_now() * 1000.0);
}

}  // namespace

// A seed of 0 and a scale of 0 or less count as not given. The window comes up here because the
// renderer made in the body needs a current context.
WebGame::WebGame(const GameOptions& options)
    : prefs_(std::string(kSaveFolder) + "/settings.json", PageLog(log_)),
      assets_(kAssetsFolder),
      window_(OpenCanvas(options.scale > 0 ? options.scale : DevicePixelRatio())),
      seed_(options.seed ? options.seed : ClockSeed()),
      world_({log_, prefs_, &assets_}, seed_),
      analytics_(&world_.trace()),
      urls_(log_),
      addressScale_(options.scale > 0 ? std::clamp(options.scale, kMinRenderScale, kMaxRenderScale) : 0),
      autoScale_(DevicePixelRatio()),
      benchEnemies_(options.benchEnemies) {
    // The window was opened without looking at the saved setting; now that one can count too, and
    // the canvas is fitted again to the result.
    scale_ = ChooseRenderScale();
    canvas_ = FitCanvasToPage(scale_);
    auto renderer = std::make_unique<gl::GlRenderer>(world_, kFontPath);
    // Taken before the renderer is moved into the Screen system, which owns it from then on; this
    // pointer is borrowed.
    gl_ = renderer.get();
    gl_->SetSceneExtras(&figures_);
    world_.AddSystem<Screen>(
        ScreenMetrics{canvas_.framebufferWidth, canvas_.framebufferHeight, FramebufferDpi(canvas_)},
        std::move(renderer));
    LaunchSystem::Of(world_).SetUrlOpener(&urls_);
    Haptics::Of(world_).SetVibrator(&Vibrate);
    // A page cannot end itself: the menu leaves its Quit button out.
    InputSystem::Of(world_).SetQuitAvailable(false);
    InstallDesktopAudio(world_, log_, options.mute);

    // The publisher services talk to local stand-ins, as on the desktop (test ads on screen, a
    // cross-promotion popup); analytics stay in memory.
    auto& adNetwork = world_.AddSystem<SimulatedAdNetwork>(seed_);
    auto& adScreen = world_.AddSystem<TestAdScreen>(world_, adNetwork);
    auto& crossPromo = world_.AddSystem<SimulatedCrossPromo>();
    auto& services = world_.AddSystem<ServicePlatform>();
    services.ads = &adScreen;
    services.analytics = &analytics_;
    services.crossPromo = &crossPromo;
    input_ = std::make_unique<PageInput>(world_);
    // Runs one step outside the animation frames, so a pause is delivered as the page goes out of
    // sight. Before the first frame there is nothing to pause. Errors are caught here because this
    // call does not come through the main loop.
    input_->onHidden = [this] {
        if (frame_ == 0) return;
        try {
            Step(false);
        } catch (const std::exception& e) {
            emscripten_cancel_main_loop();
            ShowFatalError(e.what());
        }
    };

    emscripten_set_webglcontextlost_callback("#canvas", this, EM_TRUE, OnContextLost);
    emscripten_set_webglcontextrestored_callback("#canvas", this, EM_TRUE, OnContextRestored);

    RegisterGameScenes(world_);
    // Gives the interface, the screen and the renderer their real size before the first scene is
    // built.
    SyncSize();
    world_.OpenFirstScene(options.scene.empty() ? kSplashSceneName : options.scene);
}

WebGame::~WebGame() {
    // Page input goes first: it was made on the world, and its callback steps this game.
    input_.reset();
    glfwTerminate();
}

// The address's choice, else the player's saved one, else the automatic one (which starts again
// from the screen's density when the player goes back to it).
float WebGame::ChooseRenderScale() {
    if (addressScale_ > 0) {
        scaleSource_ = RenderScaleSource::Address;
        return addressScale_;
    }
    // A missing key reads as 0, which stands for no saved choice.
    if (const float saved = RenderScaleFromPercent(prefs_.GetInt(kRenderScaleKey, 0)); saved > 0) {
        scaleSource_ = RenderScaleSource::Setting;
        return saved;
    }
    // Restarts just on the change back to automatic. This method runs in each step, so an
    // unconditional restart would throw away a scale already lowered for slow frames.
    if (scaleSource_ != RenderScaleSource::Automatic) autoScale_.Restart(DevicePixelRatio());
    scaleSource_ = RenderScaleSource::Automatic;
    return autoScale_.scale();
}

// Zero or less removes the saved choice; other values are clamped to the allowed range. The canvas
// is left alone here: the next step that may rescale picks the value up, unless the address has
// fixed the scale.
void WebGame::SetRenderScalePercent(int percent) {
    if (percent <= 0)
        prefs_.DeleteKey(kRenderScaleKey);
    else
        prefs_.SetInt(kRenderScaleKey, std::clamp(percent, static_cast<int>(kMinRenderScale * 100),
                                                  static_cast<int>(kMaxRenderScale * 100)));
}

void WebGame::SyncSize(bool mayRescale) {
    // A held press keeps the pixels it started in: the stick's base and the finger on it must be
    // measured alike, so a new scale waits for every finger to lift. The step that delivers the
    // pause on going out of sight keeps the scale too: its tap was placed in this frame's pixels.
    const float wanted = ChooseRenderScale();
    if (mayRescale && wanted != scale_ && !input_->PressHeld()) scale_ = wanted;
    // Fitted again even when the scale is unchanged, since the page itself may have been resized.
    // Input, interface, screen and renderer must all get this same size, or taps and drawing would
    // disagree.
    canvas_ = FitCanvasToPage(scale_);
    input_->SetCanvas(canvas_);
    const int w = canvas_.framebufferWidth, h = canvas_.framebufferHeight;
    UiSystem::Of(world_).SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
    Screen::Of(world_).SetMetrics({w, h, FramebufferDpi(canvas_)});
    gl_->SetFramebufferSize({w, h});
}

void WebGame::ContextLost() {
    // A repeated event must not log or interrupt the input twice.
    if (contextLost_) return;
    contextLost_ = true;
    log_.Warning("the graphics context was lost: the game waits for the browser to give it back");
    input_->SetInterrupted(true);
}

void WebGame::ContextRestored() {
    if (!contextLost_) return;
    try {
        // The flag is still set here, so a rebuild that throws leaves the game marked as lost and
        // stops the main loop.
        gl_->RebuildGpuState();
    } catch (const std::exception& e) {
        emscripten_cancel_main_loop();
        ShowFatalError(e.what());
        return;
    }
    contextLost_ = false;
    ++contextRestores_;
    // The next interval spans the whole outage; counted as a frame time, it would spoil the rate
    // and could lower the automatic scale.
    skipInterval_ = true;
    autoScale_.Forget();
    log_.Info("the graphics context is back: every GPU object was made again");
    input_->SetInterrupted(false);
}

void WebGame::Step(bool animationFrame) {
    // Nothing can be drawn without a context; the world waits (paused) with it.
    if (contextLost_ && animationFrame) return;
    const double now = emscripten_get_now();
    const double interval = now - lastFrameMs_;
    // The first frame has no earlier one to measure from, and a step outside the animation frames
    // says nothing about the display's pace.
    const bool counted = frame_ > 0 && animationFrame && !skipInterval_;
    if (counted) {
        times_.Add(interval);
        // A lowered scale takes effect in this same step, when the size is settled below.
        if (scaleSource_ == RenderScaleSource::Automatic && autoScale_.AddFrame(interval)) {
            char text[96];
            std::snprintf(text, sizeof text, "frames over budget: drawing at %.2f pixels per CSS pixel",
                          static_cast<double>(autoScale_.scale()));
            log_.Info(text);
        }
    }
    if (animationFrame) skipInterval_ = false;
    // Milliseconds to seconds: an interval of 20 gives 0.02. The first frame has no interval and
    // takes a sixtieth of a second.
    const double dt = frame_ == 0 ? 1.0 / 60 : interval / 1000.0;
    lastFrameMs_ = now;

    // The size comes before the input, so touches are placed in this frame's pixels, and the input
    // before the world, so the world acts on it without a frame's delay.
    SyncSize(animationFrame);
    input_->Apply();
    world_.Step(static_cast<float>(dt));
    // Tried once, after the first step. Without a battle it warns and the game carries on.
    if (frame_ == 0 && benchEnemies_ > 0 &&
        !FillBattleForBenchmark(world_, static_cast<size_t>(benchEnemies_)))
        log_.Warning("bench-enemies needs a battle (scene=Gameplay)");
    watch_.AfterFrame(world_);
    if (world_.activeSceneBuildIndex() != seenScene_) {
        seenScene_ = world_.activeSceneBuildIndex();
        autoScale_.Forget();  // a new scene is judged on its own frames
    }
    // Splits the frame's cost: what came before, sizing and input included, counts as update, the
    // rest as render.
    const double drawStart = emscripten_get_now();
    // A step for going out of sight runs even while the context is lost; the world advances, but
    // nothing is drawn.
    if (!contextLost_) gl_->Draw();
    if (counted) {
        updateTimes_.Add(drawStart - now);
        renderTimes_.Add(emscripten_get_now() - drawStart);
    }
    prefs_.Flush();
    if (frame_ == 0) {
        // Taken after drawing, so it includes loading and the first draw.
        firstFrameMs_ = emscripten_get_now();
        NotifyFirstFrame(firstFrameMs_);
    }
    ++frame_;
}

std::string WebGame::QueryJson() {
    nlohmann::ordered_json q;
    q["frame"] = frame_;
    q["scene"] = world_.activeSceneName();
    q["fps"] = times_.Fps();
    // Negative until the first frame is done, and reported as null until then.
    q["firstFrameMs"] = firstFrameMs_ >= 0 ? nlohmann::ordered_json(firstFrameMs_) : nlohmann::ordered_json();
    nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
    for (const auto& [key, value] : prefs_.Entries()) prefs[key] = value;
    q["prefs"] = prefs;
    q["renderScale"] = {{"scale", scale_},
                        {"source", SourceName(scaleSource_)},
                        {"canvasCss", {canvas_.cssWidth, canvas_.cssHeight}},
                        {"framebuffer", {canvas_.framebufferWidth, canvas_.framebufferHeight}}};
    q["graphics"] = {{"lost", contextLost_}, {"restores", contextRestores_}};
    const BattleFacts& b = watch_.facts();
    if (b.inBattle) {
        q["battle"] = {{"active", b.active},
                       {"enemiesAlive", b.enemiesAlive},
                       {"kills", b.kills},
                       {"playerHealth", b.playerHealth},
                       {"hitsDealt", b.hitsDealt},
                       {"hitsTaken", b.hitsTaken},
                       {"won", b.won},
                       {"lost", b.lost},
                       {"paused", b.paused}};
        // Extends the object just filled, so the tallies and the fighters' places share one
        // "battle" entry; outside a battle it is null.
        AddFighterPlaces(world_, canvas_, q["battle"]);
    } else {
        q["battle"] = nullptr;
    }
    return q.dump();
}

std::string WebGame::ControlsJson() const {
    // The namespace is needed: inside the class the plain name would find this method, not the
    // free function.
    return web::ControlsJson(world_, canvas_);
}

}  // namespace dh::web
