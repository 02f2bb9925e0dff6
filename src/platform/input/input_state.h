#pragma once
// What the player did, as seen by one frame: keys held and keys that went down or up in this
// frame, this frame's pointer events (the interface turns them into clicks and drags) and the
// axes "Horizontal" and "Vertical".
//
// Each axis is the on-screen stick's deflection plus the keyboard (arrows or WASD give -1, 0 or
// 1), clamped to [-1, 1]. The ordinary and raw forms are the same value: there is no smoothing, so
// a run depends only on its inputs.

#include <bitset>
#include <span>
#include <string_view>
#include <vector>

#include "platform/input/key.h"
#include "platform/input/pointer_event.h"

namespace dh {

enum class Axis : uint8_t { Horizontal, Vertical };

class InputState {
  public:
    InputState() { pointers_.reserve(64); }

    bool GetKey(Key key) const { return held_[Index(key)]; }
    // Went down in this frame (true for exactly one frame per press, also for a press and release
    // that both arrived within one frame).
    bool GetKeyDown(Key key) const { return down_[Index(key)]; }
    bool GetKeyUp(Key key) const { return up_[Index(key)]; }
    bool anyKey() const { return held_.any(); }
    bool anyKeyDown() const { return down_.any(); }

    // "Horizontal" or "Vertical"; any other name throws std::invalid_argument (a programming
    // error, as with an axis that was never set up).
    float GetAxis(std::string_view name) const { return axis(AxisNamed(name)); }
    float GetAxisRaw(std::string_view name) const { return GetAxis(name); }
    static Axis AxisNamed(std::string_view name);
    float axis(Axis a) const;
    // The keyboard's part alone.
    float keyboardAxis(Axis a) const;

    // Set by on-screen controls (the joystick) while they are held; 0 when let go.
    void SetVirtualAxis(Axis a, float value) { virtual_[static_cast<size_t>(a)] = value; }
    float virtualAxis(Axis a) const { return virtual_[static_cast<size_t>(a)]; }

    // This frame's pointer events, in arrival order.
    std::span<const PointerEvent> pointerEvents() const { return pointers_; }

    // --- fed by InputSystem at the start of a frame ---
    void BeginFrame();
    void ApplyKey(Key key, bool down);
    void AddPointer(const PointerEvent& e) { pointers_.push_back(e); }

  private:
    static size_t Index(Key key) { return static_cast<size_t>(key) % kKeyCount; }

    std::bitset<kKeyCount> held_, down_, up_;
    float virtual_[2] = {0, 0};
    std::vector<PointerEvent> pointers_;
};

}  // namespace dh
