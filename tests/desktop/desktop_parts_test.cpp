// The window and renderer parts that need no display: key mapping, the remembered window size,
// text decoding and the font, generated pictures, and the view matrix's handedness.

#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gl/gl_font.h"
#include "platform/gl/gl_math.h"
#include "platform/gl/procedural_texture.h"
#include "platform/window/glfw_keys.h"
#include "platform/window/window_geometry.h"

namespace dh {
namespace {

// Checks small parts of the desktop build by calling them directly, without opening a window or a
// GL context. Several tests walk a table of cases and stream the input into the failure message,
// so a failing row names itself. The window size tests share a fixture that gives each test its
// own file and removes it afterwards; the others keep their state local. The key table ends with
// F11, which must come back as nullopt and not as some default key.
TEST(GlfwKeys, MapsTheKeysTheGameReads) {
    struct Case {
        int glfw;
        std::optional<Key> key;
    };
    for (const Case& c :
         {Case{GLFW_KEY_A, Key::A}, Case{GLFW_KEY_Z, Key::Z}, Case{GLFW_KEY_0, Key::Alpha0},
          Case{GLFW_KEY_9, Key::Alpha9}, Case{GLFW_KEY_ESCAPE, Key::Escape}, Case{GLFW_KEY_SPACE, Key::Space},
          Case{GLFW_KEY_ENTER, Key::Return}, Case{GLFW_KEY_UP, Key::UpArrow},
          Case{GLFW_KEY_RIGHT, Key::RightArrow}, Case{GLFW_KEY_F11, std::nullopt}})
        EXPECT_EQ(KeyFromGlfw(c.glfw), c.key) << c.glfw;
}

class WindowGeometryFile : public testing::Test {
  protected:
    // One folder per test: ctest runs the tests of this fixture side by side in separate processes.
    std::filesystem::path file = std::filesystem::path(testing::TempDir()) /
                                 (std::string("duelhall-desktop-test-") +
                                  testing::UnitTest::GetInstance()->current_test_info()->name()) /
                                 "window.txt";
    // Takes the folder along with the file, so the next run again starts without it and the save
    // has to create it.
    void TearDown() override { std::filesystem::remove_all(file.parent_path()); }
    // The folder comes first because an ofstream does not create directories. The temporary stream
    // closes at the end of its statement, so the text is on disk before a test loads it, and each
    // call replaces the previous text.
    void Write(const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

TEST_F(WindowGeometryFile, RoundTripsIntoAFolderItCreatesReadableByItsOwnerOnly) {
    const WindowGeometry g{-40, 25, 1600, 900};
    ASSERT_TRUE(SaveWindowGeometry(file, g));
    EXPECT_EQ(LoadWindowGeometry(file), g);
    // The mask keeps only the group and others bits: mode 0600 leaves none, while 0644 would leave
    // two read bits and fail.
    const auto perms = std::filesystem::status(file).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST_F(WindowGeometryFile, RefusesFilesThatDoNotGiveAUsableSize) {
    // Has to run before the loop, whose first Write creates the file.
    EXPECT_EQ(LoadWindowGeometry(file), std::nullopt) << "missing file";
    for (const char* text : {"", "1 2 3", "a b c d", "0 0 0 0", "0 0 100 50", "0 0 99999 720"}) {
        Write(text);
        EXPECT_EQ(LoadWindowGeometry(file), std::nullopt) << '"' << text << '"';
    }
}

TEST(Utf8, DecodesCodePointsAndReplacesBadBytes) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    // A failed sequence gives up one byte at a time: the cut-off pair E2 82 becomes two U+FFFD,
    // and the x after a stray 80 survives.
    for (const Case& c :
         {Case{"Ab", U"Ab"}, Case{"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"}, Case{"\xE2\x82\xAC", U"\u20AC"},
          Case{"\xF0\x9F\x97\xA1", U"\U0001F5E1"}, Case{"\xC3", U"\uFFFD"}, Case{"\xE2\x82", U"\uFFFD\uFFFD"},
          Case{"\x80x", U"\uFFFDx"}}) {
        std::u32string got;
        // The loop has no step of its own: NextCodePoint moves i forward, and must do so on bad
        // bytes too, or the loop would never end.
        for (size_t i = 0; i < c.text.size();) got += gl::NextCodePoint(c.text, i);
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST(Font, BakesTheSystemFontAndScalesItsGlyphs) {
    gl::Font font;
    std::string error;
    ASSERT_TRUE(font.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error)) << error;
    float pen = 0;
    const gl::GlyphQuad small = font.Glyph(U'H', 20, pen);
    const float smallAdvance = pen;
    // Glyph adds its advance to the pen, so starting again from 0 leaves the advance of this one
    // glyph.
    pen = 0;
    const gl::GlyphQuad big = font.Glyph(U'H', 40, pen);
    EXPECT_NEAR(pen, 2 * smallAdvance, 0.01f);
    EXPECT_NEAR(big.y1 - big.y0, 2 * (small.y1 - small.y0), 0.01f);
    EXPECT_GT(small.y1, small.y0) << "y runs up";
    EXPECT_GE(small.y0, -0.5f) << "a capital sits on the baseline";
    // A code point past the atlas draws as '?', not as some other baked glyph.
    float a = 0, b = 0;
    font.Glyph(U'\u20AC', 20, a);
    font.Glyph(U'?', 20, b);
    EXPECT_EQ(a, b);
}

TEST(Font, NamesAMissingFile) {
    gl::Font font;
    std::string error;
    EXPECT_FALSE(font.Load("/nonexistent/font.ttf", error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
}

TEST(ProceduralTexture, PatternsFollowTheNameAndRepeatExactly) {
    struct Case {
        const char* name;
        gl::TexturePattern pattern;
    };
    for (const Case& c : {Case{"textures/ground/stone", gl::TexturePattern::Tiles},
                          Case{"textures/ground/sand", gl::TexturePattern::Sand},
                          Case{"textures/ground/grass", gl::TexturePattern::Grass},
                          Case{"textures/wood_planks", gl::TexturePattern::Planks},
                          Case{"textures/other", gl::TexturePattern::Noise}})
        EXPECT_EQ(gl::PatternForName(c.name), c.pattern) << c.name;
    const auto a = gl::MakePattern("textures/ground/stone", 64);
    EXPECT_EQ(a, gl::MakePattern("textures/ground/stone", 64));
    EXPECT_NE(a, gl::MakePattern("textures/ground/sand", 64));
    ASSERT_EQ(a.size(), 64u * 64u);
    // The bounds start reversed, so the first byte sets both.
    int lo = 255, hi = 0;
    for (uint8_t v : a) lo = std::min<int>(lo, v), hi = std::max<int>(hi, v);
    EXPECT_GT(hi - lo, 60) << "a visible pattern, not a flat grey";
}

TEST(ViewMatrix, ACameraSeesWhatLiesAlongItsForward) {
    // The world is left-handed with z forward; GL looks down -z. A point ahead of the camera must
    // land in front of it (w > 0) and in the middle of the screen, one to its right on the right.
    struct Case {
        Quat rotation;
        Vec3 ahead, right;
    };
    // A yaw of 90 degrees turns forward from +z to +x and right from +x to -z, hence {5, 0, 0}
    // ahead and {5, 0, -1} to its right.
    for (const Case& c :
         {Case{Quat::Identity(), {0, 0, 5}, {1, 0, 5}}, Case{Quat::Euler(0, 90, 0), {5, 0, 0}, {5, 0, -1}},
          Case{Quat::Euler(30, 0, 0), Quat::Euler(30, 0, 0) * Vec3{0, 0, 5},
               Quat::Euler(30, 0, 0) * Vec3{1, 0, 5}}}) {
        const gl::Mat4 vp =
            gl::Mat4::Perspective(60, 16.0f / 9, 0.1f, 100) * gl::Mat4::View({0, 0, 0}, c.rotation);
        const auto ahead = vp.Apply(c.ahead), right = vp.Apply(c.right);
        // Checked before the divisions, because a point straight behind the camera would also
        // divide to the centre of the screen.
        ASSERT_GT(ahead[3], 0);
        EXPECT_NEAR(ahead[0] / ahead[3], 0, 1e-4);
        EXPECT_NEAR(ahead[1] / ahead[3], 0, 1e-4);
        // One unit right at depth 5 lands near 0.19, so a mirrored view fails clearly.
        EXPECT_GT(right[0] / right[3], 0.05f);
    }
}

}  // namespace
}  // namespace dh
