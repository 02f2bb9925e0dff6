#pragma once
// Names one running tween. A default handle names none. A handle is only meaningful while the
// world that made the tween lives.

#include <cstdint>
#include <functional>

namespace dh {

class TweenSystem;

class TweenHandle {
  public:
    TweenHandle() = default;

    // Stops the tween where it is, without its completion call. Harmless once it has ended.
    void Kill();
    // Running: not yet completed, not killed, and its object still exists.
    bool IsActive() const;
    // Called once, after the tween has written its final value (not when killed or when its
    // object goes). Replaces an earlier one.
    TweenHandle& OnComplete(std::function<void()> onComplete);

    std::uint64_t id() const { return id_; }

  private:
    friend class TweenSystem;
    TweenHandle(TweenSystem* system, std::uint64_t id) : system_(system), id_(id) {}

    TweenSystem* system_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace dh
