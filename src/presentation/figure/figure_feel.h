#pragma once
// How a blow is felt on the fighters' drawn bodies: a short hold of both fighters' poses (then a
// quick blend back to the live pose), a white flash on the struck body, a small knock-back, a
// flash on a shield that stops the blow, and a trail behind a swinging blade. Each can be switched
// off; all are off while the player asks for reduced motion. Only drawing: the game's clock and
// rules never see any of it.

namespace dh {

class JsonReader;

struct FigureFeel {
    bool hitStop = true;
    float hitStopSeconds = 0.065f, blendBackSeconds = 0.08f;
    bool flash = true;
    float flashSeconds = 0.05f;
    bool knockBack = true;
    float knockBackDistance = 0.18f, knockBackSeconds = 0.22f;
    bool shieldFlash = true;
    float shieldFlashSeconds = 0.12f;
    bool swingTrail = true;
    float trailSeconds = 0.12f, trailAlpha = 0.5f;

    // Every effect off (reduced motion).
    static FigureFeel Off();
    static FigureFeel FromJson(const JsonReader& json);
};

inline constexpr const char* kFigureFeelResource = "figures/hit_feel";

}  // namespace dh
