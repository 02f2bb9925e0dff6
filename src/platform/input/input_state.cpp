/*
 * Folds key changes into held, pressed and released bits, and adds keyboard and stick into axes.
 * BeginFrame must come before a frame's ApplyKey calls: it clears the per-frame bits but keeps
 * held keys and stick values.
 */
#include "platform/input/input_state.h"

#include <stdexcept>
#include <string>

#include "platform/math/vec.h"

namespace dh {

Axis InputState::AxisNamed(std::string_view name) {
    if (name == "Horizontal") return Axis::Horizontal;
    if (name == "Vertical") return Axis::Vertical;
    throw std::invalid_argument("input axis \"" + std::string(name) + "\" is not set up");
}

float InputState::keyboardAxis(Axis a) const {
    auto held = [this](Key k1, Key k2) { return GetKey(k1) || GetKey(k2) ? 1.0f : 0.0f; };
    // Opposite keys cancel (LeftArrow with D gives 1 - 1 = 0), and RightArrow with D still counts
    // as 1.
    if (a == Axis::Horizontal) return held(Key::RightArrow, Key::D) - held(Key::LeftArrow, Key::A);
    return held(Key::UpArrow, Key::W) - held(Key::DownArrow, Key::S);
}

float InputState::axis(Axis a) const {
    return Clamp(virtual_[static_cast<size_t>(a)] + keyboardAxis(a), -1.0f, 1.0f);
}

void InputState::BeginFrame() {
    down_.reset();
    up_.reset();
    pointers_.clear();
}

void InputState::ApplyKey(Key key, bool down) {
    size_t i = Index(key);
    if (down) {
        if (!held_[i]) down_[i] = true;  // key repeat does not count as a new press
        held_[i] = true;
    } else {
        if (held_[i]) up_[i] = true;
        held_[i] = false;
    }
}

}  // namespace dh
