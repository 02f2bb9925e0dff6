/*
 * Draws the shop's weapon and character pictures from coloured shapes and adds them to the picture
 * library. AddItemPictures goes through the catalogue's two shop lists and draws a picture for
 * each sprite name the library does not have yet. An item's index picks one of four styles, and a
 * weapon's damage sets the length of its blade. A picture is a stack of layers whose order
 * matters: what lies behind, such as a glow or a cape, is pushed before what covers it.
 */
#include "presentation/item_pictures.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "economy/shop_catalogue.h"
#include "platform/ui/picture.h"
#include "platform/ui/picture_library.h"

namespace dh {

namespace {

using namespace shape;

constexpr Color kSteel = Color::FromBytes(206, 212, 222, 255);
constexpr Color kSteelDark = Color::FromBytes(120, 128, 140, 255);
constexpr Color kGrip = Color::FromBytes(112, 70, 40, 255);
constexpr Color kGold = Color::FromBytes(232, 184, 60, 255);
constexpr Color kRune = Color::FromBytes(120, 200, 255, 255);
constexpr Color kFang = Color::FromBytes(236, 226, 200, 255);
constexpr Color kEmber = Color::FromBytes(220, 60, 40, 255);
constexpr Color kSkin = Color::FromBytes(232, 190, 150, 255);

// Points along a blade on the picture's diagonal: `along` from the guard towards the tip, `across`
// to its left.
struct Diagonal {
    Vec2 guard{0.34f, 0.34f};
    Vec2 Point(float along, float across) const {
        // This is the sine and cosine of 45 degrees, so lengths are kept. Point(0.3, 0) is about
        // (0.55, 0.55), further up the diagonal, and Point(0, 0.1) is about (0.27, 0.41), up and
        // to the left.
        const float k = 0.70710678f;
        return {guard.x + (along - across) * k, guard.y + (along + across) * k};
    }
};

// Expects a style from 0 to 3: 1 has a broad blade and guard, 2 has runes and a glow, 3 is the
// fang, and 0 is plain. The length runs from guard to tip in picture units.
Picture WeaponPictureOf(int style, float length) {
    const Diagonal d;
    Picture p;
    const float w = style == 1 ? 0.075f : 0.05f;  // half the blade's width
    std::vector<Vec2> blade;
    // The corners go up the right edge, round the tip and back down the left one. On the way back
    // the width switches between 0.6 or 0.7 of w and 1.2 or 1.3 of it, which makes the teeth.
    if (style == 3) {
        // A fang: curved back, serrated edge.
        blade = {d.Point(0, -w),
                 d.Point(length * 0.5f, -w * 1.4f),
                 d.Point(length, 0.04f),
                 d.Point(length * 0.75f, w * 1.2f),
                 d.Point(length * 0.6f, w * 0.6f),
                 d.Point(length * 0.45f, w * 1.3f),
                 d.Point(length * 0.3f, w * 0.7f),
                 d.Point(length * 0.15f, w * 1.2f),
                 d.Point(0, w)};
    } else {
        // The edges run straight until 1.6 half-widths before the tip, so a broad blade tapers
        // over 0.12 and a narrow one over 0.08.
        blade = {d.Point(0, -w), d.Point(length - w * 1.6f, -w), d.Point(length, 0),
                 d.Point(length - w * 1.6f, w), d.Point(0, w)};
    }
    if (style == 2 || style == 3) {
        // The glow behind the blade.
        PictureLayer glow{
            style == 2 ? Color{kRune.r, kRune.g, kRune.b, 0.35f} : Color{kEmber.r, kEmber.g, kEmber.b, 0.35f},
            {Segment(d.Point(0.02f, 0), d.Point(length, 0), w + 0.06f)},
            {}};
        p.layers.push_back(std::move(glow));
    }
    p.layers.push_back({style == 3 ? kFang : kSteel, {Polygon(blade)}, {}});
    // The fuller down the middle, or the runes.
    if (style == 2) {
        PictureLayer runes{kRune, {}, {}};
        for (int i = 0; i < 4; ++i) {
            // The runes sit at 18, 36, 54 and 72 percent of the blade, so they spread out with its
            // length and stay short of the tip. Each is turned 0.6 radians off the diagonal, to
            // alternate sides.
            const float at = length * (0.18f + 0.18f * static_cast<float>(i));
            runes.shapes.push_back(
                Box(d.Point(at, 0), {0.018f, 0.03f}, 0.005f, kPi / 4 + (i % 2 ? 0.6f : -0.6f)));
        }
        p.layers.push_back(std::move(runes));
    } else if (style != 3) {
        // The fuller stops 0.12 before the tip; on the shortest blade, 0.45 long, it still runs
        // from 0.04 to 0.33.
        p.layers.push_back(
            {kSteelDark, {Segment(d.Point(0.04f, 0), d.Point(length - 0.12f, 0), 0.012f)}, {}});
    }
    const float guard = style == 1 ? 0.17f : 0.12f;
    const Color guardColour = style == 0 ? kSteelDark : style == 3 ? kEmber : kGold;
    p.layers.push_back({guardColour, {Segment(d.Point(0, -guard), d.Point(0, guard), 0.032f)}, {}});
    // Negative distances lead back from the guard towards the lower left corner. The grip ends at
    // 0.2 and the pommel is centred at 0.23, so the two overlap and no gap shows.
    p.layers.push_back({style == 3 ? Color::FromBytes(50, 30, 30, 255) : kGrip,
                        {Segment(d.Point(-0.03f, 0), d.Point(-0.2f, 0), 0.035f)},
                        {}});
    p.layers.push_back({guardColour, {Circle(d.Point(-0.23f, 0), 0.045f)}, {}});
    return p;
}

// One style's main colours. The trim is used for the shoulder caps as well as the stripe down the
// chest, and the helmet colour also serves for the hood.
struct Look {
    Color body, trim, helmet;
};

Picture SkinPictureOf(int style) {
    static constexpr Look kLooks[] = {
        {Color::FromBytes(52, 92, 170, 255), Color::FromBytes(206, 212, 222, 255),
         Color::FromBytes(186, 194, 206, 255)},
        {Color::FromBytes(70, 110, 60, 255), Color::FromBytes(140, 100, 60, 255),
         Color::FromBytes(60, 96, 52, 255)},
        {Color::FromBytes(150, 46, 40, 255), Color::FromBytes(110, 80, 60, 255),
         Color::FromBytes(120, 120, 128, 255)},
        {Color::FromBytes(236, 232, 220, 255), Color::FromBytes(232, 184, 60, 255),
         Color::FromBytes(232, 184, 60, 255)},
    };
    // The remainder of a negative style would be negative and index before the table, so callers
    // pass 0 or more, as SkinPicture does.
    const Look& look = kLooks[style % 4];
    Picture p;
    if (style == 3)  // a cape behind the shoulders
        p.layers.push_back({Color::FromBytes(160, 30, 40, 255),
                            {Polygon({{0.12f, 0.02f}, {0.28f, 0.5f}, {0.72f, 0.5f}, {0.88f, 0.02f}})},
                            {}});
    // Shoulders and chest, with the trim down the middle.
    p.layers.push_back({look.body, {Box({0.5f, 0.14f}, {0.36f, 0.2f}, 0.14f)}, {}});
    p.layers.push_back(
        {look.trim,
         {Circle({0.2f, 0.28f}, 0.1f), Circle({0.8f, 0.28f}, 0.1f), Box({0.5f, 0.14f}, {0.05f, 0.2f}, 0.02f)},
         {}});
    if (style == 1) {
        // A hood drawn round the face.
        p.layers.push_back({look.helmet, {Polygon({{0.24f, 0.3f}, {0.5f, 0.9f}, {0.76f, 0.3f}})}, {}});
        p.layers.push_back({kSkin, {Circle({0.5f, 0.5f}, 0.13f)}, {}});
        p.layers.push_back(
            {Color::FromBytes(40, 30, 20, 255), {Box({0.5f, 0.52f}, {0.09f, 0.02f}, 0.01f)}, {}});
        // The hood takes the helmet's place, so this style leaves before the helmet layers are
        // added.
        return p;
    }
    p.layers.push_back({kSkin, {Circle({0.5f, 0.5f}, 0.16f)}, {}});
    // The helmet over the head, with a slit to see through.
    p.layers.push_back(
        {look.helmet, {Ring({0.5f, 0.52f}, 0.15f, 0.06f, 0, kPi), Box({0.5f, 0.5f}, {0.19f, 0.03f})}, {}});
    if (style == 0)
        p.layers.push_back(
            {look.helmet, {Box({0.5f, 0.45f}, {0.17f, 0.1f}, 0.05f)}, {Box({0.5f, 0.47f}, {0.12f, 0.018f})}});
    // The second horn mirrors the first. The centres, 0.24 and 0.76, are equally far from the
    // middle, and each angle is taken from pi, so 0.05 to 0.7 pi becomes 0.3 to 0.95 pi. Change
    // both together.
    if (style == 2) {
        // Horns.
        p.layers.push_back({Color::FromBytes(236, 226, 200, 255),
                            {Ring({0.24f, 0.68f}, 0.12f, 0.03f, kPi * 0.05f, kPi * 0.7f),
                             Ring({0.76f, 0.68f}, 0.12f, 0.03f, kPi * 0.3f, kPi * 0.95f)},
                            {}});
        p.layers.push_back({Color::FromBytes(140, 70, 30, 255),
                            {Polygon({{0.38f, 0.42f}, {0.5f, 0.26f}, {0.62f, 0.42f}})},
                            {}});
    }
    if (style == 3)  // the crest
        p.layers.push_back(
            {Color::FromBytes(200, 40, 50, 255), {Box({0.5f, 0.78f}, {0.04f, 0.12f}, 0.04f)}, {}});
    return p;
}

}  // namespace

Picture WeaponPicture(int style, float damage) {
    // Longer blades for harder hitters, within the picture.
    const float length = std::clamp(0.42f + damage * 0.05f, 0.45f, 0.66f);
    // C++ keeps the sign in a remainder, so 4 is added and the remainder taken again: 5 becomes 1,
    // and -1 becomes 3.
    return WeaponPictureOf(((style % 4) + 4) % 4, length);
}

Picture SkinPicture(int style) {
    return SkinPictureOf(((style % 4) + 4) % 4);
}

void AddItemPictures(PictureLibrary& library, const ShopCatalogue& catalogue) {
    for (size_t i = 0; i < catalogue.weaponsShopData.size(); ++i) {
        const std::string& name = catalogue.weaponsShopData[i].sprite;
        // The shop list can be longer than the weapon data; an item with no data is drawn as if
        // its damage were 1.
        const float damage = i < catalogue.weaponsData.size() ? catalogue.weaponsData[i].damageAmount : 1;
        // A picture already in the library is kept, and an item without a sprite name is skipped.
        // Items that share a name therefore share one picture, drawn for the first of them.
        if (!name.empty() && !library.Find(name))
            library.Add(name, WeaponPicture(static_cast<int>(i), damage));
    }
    // Characters follow the same naming rules, and their styles repeat after four: the fifth looks
    // like the first.
    for (size_t i = 0; i < catalogue.charactersShopData.size(); ++i) {
        const std::string& name = catalogue.charactersShopData[i].sprite;
        if (!name.empty() && !library.Find(name)) library.Add(name, SkinPicture(static_cast<int>(i)));
    }
}

}  // namespace dh
