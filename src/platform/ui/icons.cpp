/*
 * Builds the built-in icons out of simple shapes and adds them to a picture library under their
 * icon keys. Coordinates run from 0 to 1 with y pointing up. A picture is a list of layers, later
 * ones lying over earlier ones, and each layer has one colour, its shapes and the cuts taken out
 * of them. Layer and One assemble these, the icon functions return finished pictures, and
 * AddBuiltInIcons registers them, building the simplest in place.
 */
#include "platform/ui/icons.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/ui/picture_library.h"

namespace dh {

namespace {

using namespace shape;

constexpr Color kWhite = Color::White();
constexpr Color kGold = Color::FromBytes(246, 196, 52, 255);
constexpr Color kGoldDark = Color::FromBytes(190, 128, 24, 255);
constexpr Color kGoldLight = Color::FromBytes(255, 230, 140, 255);
constexpr Color kSteel = Color::FromBytes(214, 218, 226, 255);
constexpr Color kSlash = Color::FromBytes(236, 72, 72, 255);

// Cuts act on their own layer alone, so a hole in one layer shows the layers beneath it.
PictureLayer Layer(Color colour, std::vector<PictureShape> shapes, std::vector<PictureShape> cuts = {}) {
    return {colour, std::move(shapes), std::move(cuts)};
}

// A picture of a single white layer.
Picture One(std::vector<PictureShape> shapes, std::vector<PictureShape> cuts = {}) {
    return {{Layer(kWhite, std::move(shapes), std::move(cuts))}};
}

// The gold disc sits 0.02 higher than the dark one, so the dark rim is 0.08 wide at the bottom
// (0.12 - 0.04) and 0.04 at the top (0.96 - 0.92), which reads as thickness.
Picture Coin() {
    return {{Layer(kGoldDark, {Circle({0.5f, 0.5f}, 0.46f)}), Layer(kGold, {Circle({0.5f, 0.52f}, 0.40f)}),
             Layer(kGoldDark, {Ring({0.5f, 0.52f}, 0.30f, 0.03f)}),
             Layer(kGoldLight, {Box({0.5f, 0.52f}, {0.11f, 0.11f}, 0.02f, kPi / 4)})}};
}

// Returns bare shapes instead of a picture, so that the plain icon and MusicOff can share them
// with different colours and cuts.
std::vector<PictureShape> Note() {
    return {Circle({0.30f, 0.26f}, 0.12f), Circle({0.70f, 0.34f}, 0.12f),
            Segment({0.40f, 0.26f}, {0.40f, 0.80f}, 0.04f), Segment({0.80f, 0.34f}, {0.80f, 0.88f}, 0.04f),
            Polygon({{0.36f, 0.72f}, {0.84f, 0.80f}, {0.84f, 0.92f}, {0.36f, 0.84f}})};
}

Picture MusicOff() {
    const PictureShape slash = Segment({0.14f, 0.86f}, {0.86f, 0.14f}, 0.05f);
    // Same line as the slash but wider, 0.11 against 0.05. Cut from the notes, it leaves a clear
    // strip on both sides of the slash; keep it the wider of the two.
    const PictureShape gap = Segment({0.14f, 0.86f}, {0.86f, 0.14f}, 0.11f);
    return {{Layer(Color{1, 1, 1, 0.75f}, Note(), {gap}), Layer(kSlash, {slash})}};
}

Picture Lock() {
    // The half ring ends at x = 0.5 - 0.19 = 0.31 and 0.5 + 0.19 = 0.69, just where the two
    // straight legs begin. Change the radius and the legs must move with it.
    return {{Layer(kSteel, {Ring({0.5f, 0.56f}, 0.19f, 0.055f, 0, kPi),
                            Segment({0.31f, 0.56f}, {0.31f, 0.45f}, 0.055f),
                            Segment({0.69f, 0.56f}, {0.69f, 0.45f}, 0.055f)}),
             Layer(kGold, {Box({0.5f, 0.32f}, {0.30f, 0.23f}, 0.06f)},
                   {Circle({0.5f, 0.36f}, 0.06f), Box({0.5f, 0.25f}, {0.025f, 0.08f})})}};
}

Picture Gear() {
    std::vector<PictureShape> shapes{Circle({0.5f, 0.5f}, 0.30f)};
    for (int i = 0; i < 8; ++i) {
        // Eight teeth, 45 degrees apart. The same angle places a tooth and turns it, so each
        // points away from the centre: i = 2 gives 90 degrees and a tooth at (0.5, 0.86).
        const float a = static_cast<float>(i) * kPi / 4;
        shapes.push_back(
            Box({0.5f + std::cos(a) * 0.36f, 0.5f + std::sin(a) * 0.36f}, {0.09f, 0.075f}, 0.02f, a));
    }
    return One(std::move(shapes), {Circle({0.5f, 0.5f}, 0.13f)});
}

Picture Sword() {
    // Midpoint of the blade's base, (0.30 + 0.42) / 2 on both axes. The grip starts here and
    // passes under the crosspiece, so no gap opens between blade and handle.
    const Vec2 guard{0.36f, 0.36f};
    return {
        {Layer(kSteel,
               {Polygon({{0.30f, 0.42f}, {0.80f, 0.92f}, {0.92f, 0.92f}, {0.92f, 0.80f}, {0.42f, 0.30f}})}),
         Layer(kWhite, {Segment({0.20f, 0.44f}, {0.44f, 0.20f}, 0.045f),
                        Segment(guard, {0.16f, 0.16f}, 0.04f), Circle({0.13f, 0.13f}, 0.06f)})}};
}

Picture Shield() {
    const std::vector<Vec2> outline{{0.5f, 0.06f}, {0.84f, 0.30f}, {0.86f, 0.80f},
                                    {0.5f, 0.92f}, {0.14f, 0.80f}, {0.16f, 0.30f}};
    // The second layer is a quarter-opaque black shape from the middle line to the right, kept
    // inside the outline so that it shades one half without darkening anything around the shield.
    return {{Layer(kWhite, {Polygon(outline)}),
             Layer(Color{0, 0, 0, 0.25f},
                   {Polygon({{0.5f, 0.16f}, {0.5f, 0.83f}, {0.77f, 0.74f}, {0.76f, 0.34f}})})}};
}

Picture Kick() {
    // A boot: shaft and foot.
    return One({Box({0.40f, 0.62f}, {0.13f, 0.26f}, 0.04f), Box({0.52f, 0.24f}, {0.28f, 0.11f}, 0.09f),
                Segment({0.72f, 0.40f}, {0.90f, 0.52f}, 0.035f),
                Segment({0.72f, 0.55f}, {0.92f, 0.70f}, 0.035f)});
}

Picture Trophy() {
    // The handles are half rings bulging outwards, left from 90 to 270 degrees and right from -90
    // to 90. The right one starts at a negative angle so that its end stays greater than its
    // start.
    return {{Layer(kGold, {Box({0.5f, 0.64f}, {0.22f, 0.22f}, 0.10f), Box({0.5f, 0.82f}, {0.24f, 0.05f}),
                           Ring({0.26f, 0.66f}, 0.12f, 0.035f, kPi / 2, 3 * kPi / 2),
                           Ring({0.74f, 0.66f}, 0.12f, 0.035f, -kPi / 2, kPi / 2),
                           Box({0.5f, 0.34f}, {0.05f, 0.10f}), Box({0.5f, 0.16f}, {0.20f, 0.06f}, 0.02f)}),
             Layer(kGoldLight, {Box({0.42f, 0.68f}, {0.04f, 0.12f}, 0.03f)})}};
}

Picture Heart() {
    // The circles make the two lobes and the polygon fills down to the tip. Its upper middle point
    // stays at 0.62, below the lobes' tops at 0.81, which leaves the notch.
    return One({Circle({0.33f, 0.62f}, 0.19f), Circle({0.67f, 0.62f}, 0.19f),
                Polygon({{0.15f, 0.56f}, {0.5f, 0.14f}, {0.85f, 0.56f}, {0.5f, 0.62f}})});
}

Picture Star() {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, starting straight up: i = 0 lands at (0.5, 0.94). Even
        // points take the outer radius and odd ones the inner, so the count must stay even for the
        // outline to close properly.
        const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float r = i % 2 == 0 ? 0.46f : 0.19f;
        points.push_back({0.5f + std::cos(a) * r, 0.48f + std::sin(a) * r});
    }
    return One({Polygon(std::move(points))});
}

Picture Retry() {
    // The arc covers 1.7 pi, or 306 degrees, and leaves a gap of 54. Its end runs past 2 pi
    // instead of wrapping to 0.05 pi, which would put it before the start. The arrowhead sits over
    // the start, near (0.64, 0.77).
    return One({Ring({0.5f, 0.5f}, 0.30f, 0.06f, kPi * 0.35f, kPi * 2.05f),
                Polygon({{0.60f, 0.94f}, {0.82f, 0.74f}, {0.56f, 0.62f}})});
}

Picture Skull() {
    // Eyes, nose and the slits between the teeth are cuts, so whatever lies behind the icon shows
    // through them.
    return One({Circle({0.5f, 0.58f}, 0.32f), Box({0.5f, 0.26f}, {0.18f, 0.12f}, 0.04f)},
               {Circle({0.38f, 0.56f}, 0.08f), Circle({0.62f, 0.56f}, 0.08f),
                Polygon({{0.5f, 0.44f}, {0.45f, 0.35f}, {0.55f, 0.35f}}), Box({0.44f, 0.18f}, {0.02f, 0.06f}),
                Box({0.56f, 0.18f}, {0.02f, 0.06f})});
}

}  // namespace

void AddBuiltInIcons(PictureLibrary& library) {
    library.Add(icons::kCoin, Coin());
    library.Add(icons::kMusicOn, One(Note()));
    library.Add(icons::kMusicOff, MusicOff());
    library.Add(icons::kLock, Lock());
    library.Add(icons::kClose, One({Segment({0.24f, 0.24f}, {0.76f, 0.76f}, 0.075f),
                                    Segment({0.24f, 0.76f}, {0.76f, 0.24f}, 0.075f)}));
    library.Add(icons::kPause,
                One({Box({0.34f, 0.5f}, {0.09f, 0.30f}, 0.04f), Box({0.66f, 0.5f}, {0.09f, 0.30f}, 0.04f)}));
    library.Add(icons::kPlay, One({Polygon({{0.30f, 0.18f}, {0.84f, 0.5f}, {0.30f, 0.82f}})}));
    // The second triangle is the first moved right by 0.32; they overlap between x = 0.50 and
    // 0.54.
    library.Add(icons::kNext, One({Polygon({{0.18f, 0.20f}, {0.54f, 0.5f}, {0.18f, 0.80f}}),
                                   Polygon({{0.50f, 0.20f}, {0.86f, 0.5f}, {0.50f, 0.80f}})}));
    library.Add(icons::kShop,
                One({Box({0.5f, 0.36f}, {0.32f, 0.26f}, 0.06f), Ring({0.5f, 0.62f}, 0.15f, 0.045f, 0, kPi)},
                    {Circle({0.36f, 0.50f}, 0.04f), Circle({0.64f, 0.50f}, 0.04f)}));
    library.Add(icons::kInfo,
                One({Circle({0.5f, 0.5f}, 0.44f)},
                    {Circle({0.5f, 0.72f}, 0.07f), Box({0.5f, 0.40f}, {0.065f, 0.19f}, 0.03f)}));
    library.Add(icons::kVideo, One({Box({0.40f, 0.5f}, {0.30f, 0.22f}, 0.07f),
                                    Polygon({{0.66f, 0.5f}, {0.94f, 0.72f}, {0.94f, 0.28f}})},
                                   {Polygon({{0.31f, 0.38f}, {0.31f, 0.62f}, {0.52f, 0.5f}})}));
    // Both strokes share the point (0.40, 0.28); move it in both or the tick comes apart.
    library.Add(icons::kCheck, One({Segment({0.18f, 0.52f}, {0.40f, 0.28f}, 0.08f),
                                    Segment({0.40f, 0.28f}, {0.84f, 0.76f}, 0.08f)}));
    library.Add(icons::kGear, Gear());
    library.Add(icons::kSword, Sword());
    library.Add(icons::kShield, Shield());
    library.Add(icons::kKick, Kick());
    library.Add(icons::kTrophy, Trophy());
    library.Add(icons::kHeart, Heart());
    library.Add(icons::kBolt, One({Polygon({{0.58f, 0.94f},
                                            {0.22f, 0.44f},
                                            {0.48f, 0.44f},
                                            {0.40f, 0.06f},
                                            {0.78f, 0.58f},
                                            {0.52f, 0.58f}})}));
    library.Add(icons::kRetry, Retry());
    library.Add(icons::kHome, One({Polygon({{0.10f, 0.52f}, {0.5f, 0.88f}, {0.90f, 0.52f}}),
                                   Box({0.5f, 0.32f}, {0.28f, 0.24f}, 0.03f)},
                                  {Box({0.5f, 0.22f}, {0.08f, 0.14f}, 0.02f)}));
    library.Add(icons::kStar, Star());
    library.Add(icons::kSkull, Skull());
    // The arc runs from 117 to 423 degrees, leaving a 54 degree gap centred on the top, and the
    // upright stroke passes through it.
    library.Add(icons::kQuit, One({Ring({0.5f, 0.46f}, 0.30f, 0.06f, kPi * 0.65f, kPi * 2.35f),
                                   Segment({0.5f, 0.50f}, {0.5f, 0.88f}, 0.06f)}));
}

}  // namespace dh
