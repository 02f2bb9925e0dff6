#pragma once
// The game in a browser page: one world on the canvas, stepped once per animation frame on the
// real clock and drawn by the GL ES renderer (WebGL2), with the desktop's scenes, controls,
// sound and publisher-service stand-ins. Saved settings live in a browser-stored folder that
// must be loaded before this is made.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/analytics/recording_analytics.h"
#include "platform/assets/asset_library.h"
#include "platform/camera/render_scale.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "presentation/figure/fighter_figures.h"
#include "web_battle_watch.h"
#include "web_frame_times.h"
#include "web_input.h"
#include "web_page.h"
#include "web_saves.h"

struct GLFWwindow;

namespace dh::gl {
class GlRenderer;
}

namespace dh::web {

struct GameOptions {
    std::string scene;
    uint64_t seed = 0;  // 0: from the clock
    bool mute = false;
    long benchEnemies =
        0;            // a battle with this many enemies that never fall (as the desktop's --bench-enemies)
    float scale = 0;  // pixels per CSS pixel, over the saved setting; 0: the setting or automatic
};

enum class RenderScaleSource { Automatic, Setting, Address };

class WebGame {
  public:
    static constexpr const char* kSaveFolder = "/save";
    static constexpr const char* kAssetsFolder = "/assets";

    // Throws AssetError on bad data, std::runtime_error when there is no WebGL2 context.
    explicit WebGame(const GameOptions& options);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One animation frame.
    void Frame() { Step(true); }
    // duelhall.query(): the state a test or a curious player may ask for, as JSON.
    std::string QueryJson();
    // duelhall.controls(): where the scene's named controls are on the page, as JSON.
    std::string ControlsJson() const;
    const FrameTimes& frameTimes() const { return times_; }
    // Of the same frames as frameTimes(): the CPU time before drawing (input, the world's step)
    // and the renderer's own (its GL calls, handed to the browser's GPU process).
    const FrameTimes& updateTimes() const { return updateTimes_; }
    const FrameTimes& renderTimes() const { return renderTimes_; }
    // The saved render scale in percent; 0 or less: automatic.
    void SetRenderScalePercent(int percent);

    // The browser took the graphics context away / gave it back (empty: every GPU object is
    // made again). The battle pauses as when the page goes out of sight.
    void ContextLost();
    void ContextRestored();

  private:
    float ChooseRenderScale();
    void SyncSize(bool mayRescale = true);
    // A frame on the real clock; only animation frames count in the frame times.
    void Step(bool animationFrame);

    Log log_;
    BrowserSavedSettings prefs_;
    AssetLibrary assets_;
    GLFWwindow* window_;
    uint64_t seed_;
    World world_;
    gl::GlRenderer* gl_ = nullptr;  // owned by the world's Screen
    FighterFigures figures_;
    RecordingAnalytics analytics_;
    PageUrlOpener urls_;
    std::unique_ptr<PageInput> input_;
    CanvasSize canvas_;
    BattleWatch watch_;
    FrameTimes times_, updateTimes_, renderTimes_;
    float addressScale_;
    AutoRenderScale autoScale_;
    RenderScaleSource scaleSource_ = RenderScaleSource::Automatic;
    float scale_ = 1;
    int seenScene_ = -2;
    bool contextLost_ = false;
    int contextRestores_ = 0;
    bool skipInterval_ = false;  // the next frame's interval spans a stop, not a frame
    long benchEnemies_;
    long frame_ = 0;
    double lastFrameMs_ = 0;
    double firstFrameMs_ = -1;
};

}  // namespace dh::web
