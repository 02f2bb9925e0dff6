#pragma once
// Keyboard keys the game and its tools read. Names follow the usual engine spelling ("A",
// "Escape", "UpArrow") so scripts can name them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dh {

enum class Key : uint8_t {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Count
};

inline constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

std::string_view KeyName(Key key);
// The key with this name (exact spelling, as KeyName gives it); none for unknown names.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace dh
