#pragma once
// GLFW key codes to the engine's keys.

#include <optional>

#include "platform/input/key.h"

namespace dh {

// Empty for keys the engine does not name.
std::optional<Key> KeyFromGlfw(int glfwKey);

}  // namespace dh
