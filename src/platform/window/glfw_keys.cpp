/*
 * Translates a GLFW key code by offset for letters and digits and by a switch for the rest.
 */
#include "platform/window/glfw_keys.h"

#include <GLFW/glfw3.h>

namespace dh {

std::optional<Key> KeyFromGlfw(int k) {
    // Needs Key::A to Key::Z to be consecutive, as GLFW's letters are: D is 3 past A, so it
    // becomes Key::A + 3.
    if (k >= GLFW_KEY_A && k <= GLFW_KEY_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (k - GLFW_KEY_A));
    // The same holds from Key::Alpha0 on. Keypad digits have other codes and end up empty.
    if (k >= GLFW_KEY_0 && k <= GLFW_KEY_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - GLFW_KEY_0));
    switch (k) {
        case GLFW_KEY_ESCAPE:
            return Key::Escape;
        case GLFW_KEY_SPACE:
            return Key::Space;
        // Both Enter keys give Return, so callers cannot tell them apart.
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            return Key::Return;
        case GLFW_KEY_BACKSPACE:
            return Key::Backspace;
        case GLFW_KEY_TAB:
            return Key::Tab;
        case GLFW_KEY_LEFT_SHIFT:
            return Key::LeftShift;
        case GLFW_KEY_RIGHT_SHIFT:
            return Key::RightShift;
        case GLFW_KEY_LEFT_CONTROL:
            return Key::LeftControl;
        case GLFW_KEY_RIGHT_CONTROL:
            return Key::RightControl;
        case GLFW_KEY_UP:
            return Key::UpArrow;
        case GLFW_KEY_DOWN:
            return Key::DownArrow;
        case GLFW_KEY_LEFT:
            return Key::LeftArrow;
        case GLFW_KEY_RIGHT:
            return Key::RightArrow;
        default:
            return std::nullopt;
    }
}

}  // namespace dh
