#pragma once
// The world's clock. Game time is real time times the global time scale; a scale of 0 pauses.

#include <cstdint>

namespace dh {

class Log;

class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Frame time in game seconds; inside a fixed step (and right after it) the fixed step length.
    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    // Game seconds since the world began (advances by deltaTime each frame).
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    // Negative scales count as 0. A NaN or infinite scale is refused (the scale stays as it was and
    // the log says so, once), since it would poison every later time value.
    void SetTimeScale(float scale);
    int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

  private:
    friend class World;
    Log* log_ = nullptr;
    bool saidBadScale_ = false;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    float timeScale_ = 1;
    int64_t frameCount_ = 0;
    double fixedAccumulator_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace dh
