// Pictures drawn from shapes: the coverage masks a renderer bakes, the built-in icon set, and the
// contrast measure the interface's colours are chosen by.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/contrast.h"
#include "platform/ui/icons.h"
#include "platform/ui/picture.h"
#include "platform/ui/picture_library.h"

namespace dh {
namespace {

// Side of the test masks in pixels; shapes are given in the unit square, so one pixel is 1/32
// wide.
constexpr int kSize = 32;

std::vector<uint8_t> Mask(const PictureLayer& layer) {
    // Starts from 7, which is neither full nor empty, so a pixel the rasterizer leaves unwritten
    // fails both the inside and the outside checks.
    std::vector<uint8_t> out(kSize * kSize, 7);
    RasterizeLayer(layer, kSize, out, kSize);
    return out;
}

// The mask's value at a point of the unit square.
uint8_t At(const std::vector<uint8_t>& mask, Vec2 p) {
    // Truncation picks the pixel that holds the point: 0.7 * 32 = 22.4 gives column 22.
    // Coordinates must stay at or above 0 and below 1, since 1 would give index 32, outside the
    // row.
    const int x = static_cast<int>(p.x * kSize), y = static_cast<int>(p.y * kSize);
    return mask[static_cast<size_t>(y) * kSize + static_cast<size_t>(x)];
}

TEST(Pictures, ShapesCoverTheirInsideCutsRemoveAndEdgesAreSmooth) {
    using namespace shape;
    struct Case {
        const char* name;
        PictureLayer layer;
        // Sample points that must be fully covered and fully empty. They keep clear of the edges,
        // where smoothing gives values in between.
        std::vector<Vec2> inside, outside;
    };
    // Box sizes are half extents: turned a quarter, {0.4, 0.1} spans 0.1 to 0.9 in y but only 0.4
    // to 0.6 in x. Angles run from the x axis towards larger y, so the half ring from 0 to pi
    // holds (0.5, 0.8) and not (0.5, 0.2).
    const std::vector<Case> cases = {
        {"circle",
         {Color::White(), {Circle({0.5f, 0.5f}, 0.3f)}, {}},
         {{0.5f, 0.5f}, {0.7f, 0.5f}},
         {{0.9f, 0.5f}, {0.1f, 0.1f}}},
        {"box turned a quarter",
         {Color::White(), {Box({0.5f, 0.5f}, {0.4f, 0.1f}, 0, kPi / 2)}, {}},
         {{0.5f, 0.85f}, {0.5f, 0.15f}},
         {{0.85f, 0.5f}, {0.15f, 0.5f}}},
        {"segment",
         {Color::White(), {Segment({0.2f, 0.2f}, {0.8f, 0.8f}, 0.05f)}, {}},
         {{0.5f, 0.5f}, {0.25f, 0.25f}},
         {{0.8f, 0.2f}, {0.2f, 0.8f}}},
        {"polygon wound either way",
         {Color::White(), {Polygon({{0.1f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.1f}})}, {}},
         {{0.2f, 0.2f}, {0.3f, 0.5f}},
         {{0.8f, 0.8f}, {0.6f, 0.6f}}},
        {"upper half of a ring",
         {Color::White(), {Ring({0.5f, 0.5f}, 0.3f, 0.05f, 0, kPi)}, {}},
         {{0.5f, 0.8f}, {0.21f, 0.52f}},
         {{0.5f, 0.2f}, {0.5f, 0.5f}}},
        {"disc with a hole cut",
         {Color::White(), {Circle({0.5f, 0.5f}, 0.45f)}, {Circle({0.5f, 0.5f}, 0.2f)}},
         {{0.5f, 0.85f}, {0.8f, 0.5f}},
         {{0.5f, 0.5f}, {0.55f, 0.45f}}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> mask = Mask(c.layer);
        for (Vec2 p : c.inside) EXPECT_EQ(At(mask, p), 255) << c.name << " at " << p.x << ", " << p.y;
        for (Vec2 p : c.outside) EXPECT_EQ(At(mask, p), 0) << c.name << " at " << p.x << ", " << p.y;
    }
    // A circle's edge through the middle of a pixel covers about half of it, not all or nothing.
    const std::vector<uint8_t> mask = Mask({Color::White(), {Circle({0.5f, 0.5f}, 8.5f / kSize)}, {}});
    // Column 24 has its centre at 24.5, which is 8.5 px from the circle's centre at 16. Row 16 has
    // its centre half a pixel off, which only lengthens the distance to about 8.51.
    const uint8_t edge = mask[16 * kSize + 24];  // its centre lies on the circle, 8.5 px out
    EXPECT_GT(edge, 60);
    EXPECT_LT(edge, 200);
}

TEST(Pictures, EveryBuiltInIconIsInTheLibraryAndDrawsSomething) {
    const PictureLibrary library;
    for (const char* name : icons::kAll) {
        const Picture* picture = library.Find(name);
        ASSERT_NE(picture, nullptr) << name;
        ASSERT_FALSE(picture->layers.empty()) << name;
        // Sums over the layers, so a pixel covered by two of them counts twice; that is why the
        // upper limit below grows with the number of layers. With 1024 pixels the limits are more
        // than 51 in all and less than 921 per layer.
        size_t covered = 0;
        for (const PictureLayer& layer : picture->layers)
            for (uint8_t v : Mask(layer)) covered += v > 128;
        // Something to see, and not a filled square.
        EXPECT_GT(covered, kSize * kSize / 20) << name;
        EXPECT_LT(covered, kSize * kSize * 9 / 10 * picture->layers.size()) << name;
    }
    // An unknown name and an empty one give null instead of a substitute picture.
    EXPECT_EQ(library.Find("icons/none"), nullptr);
    EXPECT_EQ(library.Find(""), nullptr);
}

TEST(Pictures, AddingOrReplacingAPictureChangesTheVersion) {
    PictureLibrary library;
    const uint32_t before = library.version();
    library.Add("shop/sword", {{{Color::White(), {shape::Circle({0.5f, 0.5f}, 0.2f)}, {}}}});
    // Only a difference is asked for, so the test does not depend on how the version moves on.
    EXPECT_NE(library.version(), before);
    const uint32_t added = library.version();
    // An empty picture replaces the old one but does not remove the entry: Find still returns it,
    // with no layers.
    library.Add("shop/sword", {});
    EXPECT_NE(library.version(), added);
    EXPECT_TRUE(library.Find("shop/sword")->layers.empty());
}

TEST(Contrast, RatiosOfKnownPairs) {
    // Black on white is the largest ratio, (1 + 0.05) / (0 + 0.05) = 21, and equal colours give
    // the smallest, 1.
    EXPECT_NEAR(ui::ContrastRatio(Color{0, 0, 0, 1}, Color::White()), 21, 0.01);
    EXPECT_NEAR(ui::ContrastRatio(Color::White(), Color::White()), 1, 1e-5);
    // #777777 on white is the usual example of just failing 4.5:1.
    EXPECT_NEAR(ui::ContrastRatio(Color::FromBytes(119, 119, 119, 255), Color::White()), 4.48, 0.01);
    // Half-transparent black over white mixes to 0.5 * 0 + 0.5 * 1 = 0.5, and the opaque ground
    // makes the result opaque.
    const Color half = ui::Over(Color{0, 0, 0, 0.5f}, Color::White());
    EXPECT_NEAR(half.r, 0.5f, 1e-6);
    EXPECT_EQ(half.a, 1);
}

}  // namespace
}  // namespace dh
