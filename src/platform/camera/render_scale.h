#pragma once
// How many framebuffer pixels a host draws per layout pixel (a browser's CSS pixel). A slow
// phone should draw fewer pixels rather than drop frames, so the automatic choice starts at the
// screen's own density and steps down after each window of frames whose median interval is over
// budget, or of which more than one in twenty are long (a steady median with every few frames
// missed is still a stutter). It never steps back up in a run: a higher density is only tried
// again on the next start, so the picture does not swing between two sizes. The median ignores
// the odd long frame; a very long one (the page in the background, a scene load) says nothing of
// the drawing and starts the window again. Fixed storage: feeding frames allocates nothing.
// A player's choice (the saved setting, in percent) or the host's override wins over it.

#include <array>
#include <cstdint>

namespace dh {

class AutoRenderScale {
  public:
    static constexpr int kWindowFrames = 90;   // 1.5 s at 60 Hz
    static constexpr double kBudgetMs = 17.5;  // a 60 Hz frame and its jitter
    static constexpr double kLongMs = 20.0;    // what the slowest twentieth of frames may take
    static constexpr int kLongFramesAllowed = kWindowFrames / 20;
    static constexpr double kUnrelatedAboveMs = 250;  // not the drawing's doing
    static constexpr float kStep = 0.25f;
    static constexpr float kFloor = 1.0f;  // below a CSS pixel text and edges break up

    explicit AutoRenderScale(float start) { Restart(start); }

    // Starts again at `start` (a screen density below the floor is kept as it is).
    void Restart(float start);
    // One frame's interval, ms. True when it lowered the scale.
    bool AddFrame(double ms);
    // Drops the frames gathered so far: what follows (a new scene, a return to the page) is
    // judged on its own.
    void Forget() { count_ = 0; }
    float scale() const { return scale_; }

  private:
    std::array<double, kWindowFrames> window_{};
    int count_ = 0;
    float scale_ = 1, floor_ = kFloor;
};

// The saved setting's percent (100 = one pixel per layout pixel) as a scale; 0 or less means the
// automatic one (returns 0). Others are held to [kMinRenderScale, kMaxRenderScale].
constexpr float kMinRenderScale = 0.5f;
constexpr float kMaxRenderScale = 3.0f;
float RenderScaleFromPercent(int32_t percent);

}  // namespace dh
