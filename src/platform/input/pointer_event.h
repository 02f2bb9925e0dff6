#pragma once
// One touch or mouse-button happening in screen pixels. The origin is the bottom-left corner of
// the screen with y up, the same frame the interface lays out in; a window backend whose y runs
// down converts before queueing.

#include <cstdint>

#include "platform/math/vec.h"

namespace dh {

enum class PointerPhase : uint8_t {
    Down,    // finger touched / button pressed
    Move,    // moved while down (moves of an unpressed mouse are not queued)
    Up,      // lifted
    Cancel,  // taken away by the system: like Up, but never a click
};

struct PointerEvent {
    int pointerId = 0;  // touch index, or 0 for the mouse
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;
};

}  // namespace dh
