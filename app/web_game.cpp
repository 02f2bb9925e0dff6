#include "web_game.h"

#include <emscripten.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cstdio>
#include <ctime>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "desktop_audio.h"
#include "desktop_crowd.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/camera/screen.h"
#include "platform/crosspromo/simulated_cross_promo.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/test_ad_screen.h"
#include "platform/input/haptics.h"
#include "platform/input/input_system.h"
#include "platform/ui/ui_system.h"
#include "scenes/game_scenes.h"
#include "services/service_platform.h"
#include "web_battle_view.h"
#include "web_controls.h"

namespace dh::web {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

Log& PageLog(Log& log) {
    log.AddSink([](LogLevel level, std::string_view text) {
        std::FILE* to = level == LogLevel::Info ? stdout : stderr;
        std::fprintf(to, "duelhall: %s: %.*s\n", std::string(LogLevelName(level)).c_str(),
                     static_cast<int>(text.size()), text.data());
        std::fflush(to);
    });
    return log;
}

// The canvas's WebGL2 context through emscripten's GLFW.
GLFWwindow* OpenCanvas() {
    if (!glfwInit()) throw std::runtime_error("cannot start GLFW in this page");
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_SAMPLES, 0);     // every sample costs on a phone
    glfwWindowHint(GLFW_ALPHA_BITS, 0);  // an opaque canvas: the page never shows through
    const CanvasSize size = FitCanvasToPage();
    GLFWwindow* window =
        glfwCreateWindow(size.framebufferWidth, size.framebufferHeight, "Duelhall", nullptr, nullptr);
    if (!window) throw std::runtime_error("this browser gives the page no WebGL2 context");
    glfwMakeContextCurrent(window);
    return window;
}

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::time(nullptr)) * 1000003u ^
           static_cast<uint64_t>(emscripten_get_now() * 1000.0);
}

}  // namespace

WebGame::WebGame(const GameOptions& options)
    : prefs_(std::string(kSaveFolder) + "/settings.json", PageLog(log_)),
      assets_(kAssetsFolder),
      window_(OpenCanvas()),
      seed_(options.seed ? options.seed : ClockSeed()),
      world_({log_, prefs_, &assets_}, seed_),
      analytics_(&world_.trace()),
      urls_(log_),
      benchEnemies_(options.benchEnemies) {
    canvas_ = FitCanvasToPage();
    auto renderer = std::make_unique<gl::GlRenderer>(world_, kFontPath);
    gl_ = renderer.get();
    gl_->SetSceneExtras(&figures_);
    world_.AddSystem<Screen>(
        ScreenMetrics{canvas_.framebufferWidth, canvas_.framebufferHeight, FramebufferDpi(canvas_)},
        std::move(renderer));
    InputSystem::Of(world_).SetUrlOpener(&urls_);
    Haptics::Of(world_).SetVibrator(&Vibrate);
    // A page cannot end itself: the menu leaves its Quit button out.
    InputSystem::Of(world_).SetQuitAvailable(false);
    InstallDesktopAudio(world_, log_, options.mute);

    // The publisher services talk to local stand-ins, as on the desktop (test ads on screen, a
    // cross-promotion popup); analytics stay in memory.
    auto& adNetwork = world_.AddSystem<SimulatedAdNetwork>(seed_);
    auto& adScreen = world_.AddSystem<gl::TestAdScreen>(world_, adNetwork);
    auto& crossPromo = world_.AddSystem<SimulatedCrossPromo>();
    auto& services = world_.AddSystem<ServicePlatform>();
    services.ads = &adScreen;
    services.analytics = &analytics_;
    services.crossPromo = &crossPromo;
    input_ = std::make_unique<PageInput>(world_);
    input_->onHidden = [this] {
        if (frame_ == 0) return;
        try {
            Step(false);
        } catch (const std::exception& e) {
            emscripten_cancel_main_loop();
            ShowFatalError(e.what());
        }
    };

    RegisterGameScenes(world_);
    SyncSize();
    world_.OpenFirstScene(options.scene.empty() ? kSplashSceneName : options.scene);
}

WebGame::~WebGame() {
    input_.reset();
    glfwTerminate();
}

void WebGame::SyncSize() {
    canvas_ = FitCanvasToPage();
    input_->SetCanvas(canvas_);
    const int w = canvas_.framebufferWidth, h = canvas_.framebufferHeight;
    UiSystem::Of(world_).SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
    Screen::Of(world_).SetMetrics({w, h, FramebufferDpi(canvas_)});
    gl_->SetFramebufferSize({w, h});
}

void WebGame::Step(bool animationFrame) {
    const double now = emscripten_get_now();
    if (frame_ > 0 && animationFrame) times_.Add(now - lastFrameMs_);
    const double dt = frame_ == 0 ? 1.0 / 60 : (now - lastFrameMs_) / 1000.0;
    lastFrameMs_ = now;

    SyncSize();
    input_->Apply();
    world_.Step(static_cast<float>(dt));
    if (frame_ == 0 && benchEnemies_ > 0 && !CrowdTheBattle(world_, static_cast<size_t>(benchEnemies_)))
        log_.Warning("bench-enemies needs a battle (scene=Gameplay)");
    watch_.AfterFrame(world_);
    gl_->Draw();
    prefs_.Flush();
    if (frame_ == 0) {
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
    q["firstFrameMs"] = firstFrameMs_ >= 0 ? nlohmann::ordered_json(firstFrameMs_) : nlohmann::ordered_json();
    nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
    for (const auto& [key, value] : prefs_.Entries()) prefs[key] = value;
    q["prefs"] = prefs;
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
        AddFighterPlaces(world_, canvas_, q["battle"]);
    } else {
        q["battle"] = nullptr;
    }
    return q.dump();
}

std::string WebGame::ControlsJson() const {
    return web::ControlsJson(world_, canvas_);
}

}  // namespace dh::web
