// The pictures' part of the renderer's atlas, which needs no GL context: every built-in icon is
// baked, each layer in a cell of its own below the font's half, and pictures added later are
// found after the next bake.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/gl/gl_font.h"
#include "platform/gl/picture_atlas.h"
#include "platform/ui/icons.h"
#include "platform/ui/picture_library.h"

namespace dh {
namespace {

TEST(PictureAtlas, BakesEveryLayerIntoItsOwnCellBelowTheFont) {
    PictureLibrary library;
    gl::PictureAtlas atlas;
    atlas.Build(library, gl::Font::kAtlasHeight);
    EXPECT_TRUE(atlas.complete());
    EXPECT_EQ(atlas.pixels().size(), static_cast<size_t>(gl::PictureAtlas::kWidth) * gl::PictureAtlas::kRows);
    const float fontBottom = static_cast<float>(gl::Font::kGlyphRows) / gl::Font::kAtlasHeight;
    const float solidTop = static_cast<float>(gl::Font::kAtlasHeight - 4) / gl::Font::kAtlasHeight;
    std::vector<gl::AtlasCell> cells{atlas.disc()};
    for (const char* name : icons::kAll) {
        const auto layers = atlas.Find(name);
        ASSERT_EQ(layers.size(), library.Find(name)->layers.size()) << name;
        cells.insert(cells.end(), layers.begin(), layers.end());
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        const gl::AtlasCell& c = cells[i];
        // v0 is the cell's bottom on screen, the larger atlas row.
        EXPECT_GT(c.v0, c.v1);
        EXPECT_GE(c.v1, fontBottom);
        EXPECT_LE(c.v0, solidTop);
        for (size_t j = i + 1; j < cells.size(); ++j) {
            const gl::AtlasCell& d = cells[j];
            const bool apart = c.u1 <= d.u0 || d.u1 <= c.u0 || c.v0 <= d.v1 || d.v0 <= c.v1;
            EXPECT_TRUE(apart) << "cells " << i << " and " << j << " overlap";
        }
    }
    // The disc is solid in the middle and clear in its corners.
    const auto row = [&](float v) {
        return static_cast<size_t>(v * gl::Font::kAtlasHeight) - gl::PictureAtlas::kTop;
    };
    const auto col = [&](float u) { return static_cast<size_t>(u * gl::PictureAtlas::kWidth); };
    const gl::AtlasCell& disc = atlas.disc();
    const auto pixel = [&](float u, float v) {
        return atlas.pixels()[row(v) * gl::PictureAtlas::kWidth + col(u)];
    };
    EXPECT_EQ(pixel((disc.u0 + disc.u1) / 2, (disc.v0 + disc.v1) / 2), 255);
    EXPECT_EQ(pixel(disc.u0 + 0.0005f, disc.v1 + 0.0005f), 0);

    library.Add("shop/later", {{{Color::White(), {shape::Circle({0.5f, 0.5f}, 0.3f)}, {}}}});
    EXPECT_TRUE(atlas.Find("shop/later").empty());
    atlas.Build(library, gl::Font::kAtlasHeight);
    EXPECT_EQ(atlas.Find("shop/later").size(), 1u);
}

TEST(PictureAtlas, PicturesThatDoNotFitAreLeftOutAndSaidSo) {
    PictureLibrary library;
    for (int i = 0; i < 200; ++i)
        library.Add("many/" + std::to_string(i),
                    {{{Color::White(), {shape::Circle({0.5f, 0.5f}, 0.3f)}, {}}}});
    gl::PictureAtlas atlas;
    atlas.Build(library, gl::Font::kAtlasHeight);
    EXPECT_FALSE(atlas.complete());
    int found = 0;
    for (int i = 0; i < 200; ++i) found += atlas.Find("many/" + std::to_string(i)).size() == 1;
    EXPECT_GT(found, 20);
    EXPECT_LT(found, 200);
}

}  // namespace
}  // namespace dh
