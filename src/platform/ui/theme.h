#pragma once
// The interface's one look: colours, rounded boxes with borders, and one type scale. Every screen
// is built from these (widget_kit.h), so panels, buttons and bars look alike wherever they are.

#include "platform/math/vec.h"

namespace dh::ui {

// A rounded rectangle: its fill, border and corner radius (canvas units).
struct BoxStyle {
    Color fill = Color::White();
    Color border{0, 0, 0, 0};
    float borderWidth = 0;
    float radius = 0;
};

// Sizes of text, largest first, in canvas units (a screen is 1080 units across its short side).
struct TypeScale {
    float display = 112;  // screen titles: "Victory", the game's name
    float title = 84;     // panel titles
    float heading = 64;   // big buttons, counters
    float body = 48;      // buttons, messages
    float caption = 38;   // small buttons, captions
    float small = 32;     // notes, names on tiles
};

namespace theme {

inline constexpr Color kText = Color::FromBytes(246, 240, 228, 255);
inline constexpr Color kTextMuted = Color::FromBytes(170, 176, 192, 255);
inline constexpr Color kTextDark = Color::FromBytes(30, 22, 12, 255);
inline constexpr Color kGold = Color::FromBytes(246, 196, 52, 255);
inline constexpr Color kAccent = Color::FromBytes(214, 142, 44, 255);
inline constexpr Color kDanger = Color::FromBytes(200, 64, 58, 255);
inline constexpr Color kSuccess = Color::FromBytes(70, 170, 96, 255);
// Behind a modal panel: the screen below stays visible but dim, and takes no touches.
inline constexpr Color kBackdrop{0.02f, 0.02f, 0.05f, 0.74f};

inline constexpr float kBorder = 4;

// An opaque panel: modal windows, the level list, the shop, settings.
inline constexpr BoxStyle kPanel{Color::FromBytes(30, 34, 48, 255), Color::FromBytes(196, 160, 92, 255),
                                 kBorder, 40};
// A box inside a panel: shop tiles, setting rows.
inline constexpr BoxStyle kInset{Color::FromBytes(44, 50, 68, 255), Color::FromBytes(78, 88, 112, 255), 3,
                                 24};
inline constexpr BoxStyle kButton{Color::FromBytes(60, 68, 90, 255), Color::FromBytes(110, 122, 152, 255), 3,
                                  28};
// The button a screen is for (Play, Buy, Next Level).
inline constexpr BoxStyle kPrimaryButton{Color::FromBytes(214, 142, 44, 255),
                                         Color::FromBytes(250, 208, 120, 255), 3, 28};
// Buttons over the 3D scene: a little see-through, with a dark edge.
inline constexpr BoxStyle kSceneButton{Color{0.14f, 0.16f, 0.22f, 0.78f}, Color{0.02f, 0.02f, 0.04f, 0.6f}, 3,
                                       999};
inline constexpr BoxStyle kBarBack{Color{0.05f, 0.05f, 0.07f, 0.85f}, Color{0, 0, 0, 0.9f}, 3, 12};

inline constexpr TypeScale kType{};

}  // namespace theme
}  // namespace dh::ui
