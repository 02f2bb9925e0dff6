#pragma once
// How hits are felt and how a crowd reads, as a designer tunes it (battle/feel.json): sparks on a
// landed and on a blocked blow, a light and a heavy camera shake, the rising damage numbers, the
// red edge and the bar shake when the player is hurt, how over-head bars and labels keep clear of
// each other, the ring under the enemy allowed to attack, and the camera's framing. Every effect
// has its own switch. None of it changes what happens in a battle.
//
//   {"sparks": {"enabled": true, "gravity": 9,
//               "landed": {"count": 7, "speedMin": 2, "speedMax": 4, "lifeMin": 0.2, "lifeMax": 0.3,
//                          "width": 0.12, "streak": 0.12, "colour": [255, 176, 40, 255]},
//               "blocked": {...}},
//    "cameraShake": {"enabled": true, "light": {"amplitude": 0.05, "seconds": 0.12, "frequency": 32},
//                    "heavy": {...}},
//    "damageNumbers": {"enabled": true, "seconds": 0.8, "rise": 55, "fontSize": 30,
//                      "colour": [...], "killColour": [...]},
//    "hurtEdge": {"enabled": true, "colour": [...], "peak": 0.7, "seconds": 0.45, "width": 0.11},
//    "barShake": {"enabled": true, "amplitude": 12, "seconds": 0.3, "frequency": 30},
//    "overhead": {"barShare": 0.2, "referenceDistance": 10.6, "nearScale": 1.15, "farScale": 0.75,
//                 "stackTries": 2, "gap": 3, "fadedAlpha": 0.3},
//    "attackRing": {"enabled": true, "radius": 0.95, "width": 0.24, "colour": [...], "pulse": 4},
//    "framing": {"zoomShare": 0.4, "portraitHorizontalFieldOfView": 40}}
//
// Lengths are metres, times seconds, amplitudes of the bar shake and the numbers' rise canvas
// units; "barShare" is the over-head bar's width as a share of the screen's short side at
// "referenceDistance" from the camera, scaled by at most "nearScale" nearer and "farScale" farther.

#include <cstdint>
#include <string_view>

#include "platform/math/vec.h"

namespace dh {

class JsonReader;

inline constexpr std::string_view kBattleFeelResource = "battle/feel";

struct SparkBurstFeel {
    int32_t count = 0;
    float speedMin = 0, speedMax = 0;
    float lifeMin = 0, lifeMax = 0;
    float width = 0, streak = 0;
    Color colour;
};

struct ShakeFeel {
    float amplitude = 0, seconds = 0, frequency = 0;
};

struct BattleFeel {
    // The saved setting (1 = on) that turns every shake and flash off; the settings screen writes it.
    static constexpr std::string_view kReducedMotionSetting = "ReducedMotion";

    struct {
        bool enabled = false;
        float gravity = 0;
        SparkBurstFeel landed, blocked;
    } sparks;
    struct {
        bool enabled = false;
        ShakeFeel light, heavy;
    } cameraShake;
    struct {
        bool enabled = false;
        float seconds = 1, rise = 0, fontSize = 30;
        Color colour, killColour;
    } damageNumbers;
    struct {
        bool enabled = false;
        Color colour;
        float peak = 0, seconds = 1, width = 0.15f;
    } hurtEdge;
    struct {
        bool enabled = false;
        float amplitude = 0, seconds = 1, frequency = 0;
    } barShake;
    struct {
        float barShare = 0.15f, referenceDistance = 10, nearScale = 1, farScale = 1;
        int32_t stackTries = 0;
        float gap = 0, fadedAlpha = 1;
    } overhead;
    struct {
        bool enabled = false;
        float radius = 0, width = 0, pulse = 0;
        Color colour;
    } attackRing;
    struct {
        float zoomShare = 1, portraitHorizontalFieldOfView = 0;
    } framing;

    static BattleFeel FromJson(const JsonReader& json);
};

}  // namespace dh
