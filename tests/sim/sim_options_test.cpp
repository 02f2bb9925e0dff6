/*
 * Pins the edges of option parsing, of the frame count derived from a run length and a time step,
 * and of the UTF-8 check. Refused input is matched against the wording a user would see, while
 * values at or close to a bound must still pass.
 */
#include <gtest/gtest.h>

#include "sim/sim_options.h"
#include "sim/utf8_text.h"

namespace dh::sim {
namespace {

TEST(SimOptionsRefusal, NamesTheProblemInOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The frame counts in the messages are seconds divided by dt: 120 / 1e-300 gives 1.2e+302.
    // 1e400 overflows a double, so it is refused as a number before any frames are counted.
    const Case cases[] = {
        {{"--dt", "0.34"}, "--dt needs seconds in (0, 1/3], not \"0.34\""},
        {{"--dt", "1e-300"}, "--seconds 120 at --dt 1e-300 is 1.2e+302 frames; at most 9007199254740992 fit"},
        {{"--seconds", "1e300"}, "--seconds 1e+300 at --dt 0.0166667 is 6e+301 frames; at most"},
        {{"--seconds", "1e400"}, "--seconds needs a non-negative number, not \"1e400\""},
        {{"--until", "OnBattleEnd"},
         "--until needs a hub event name, not \"OnBattleEnd\"; the names are: OnBattleStart, "},
        {{"--set", "Weapon=2=3"}, "--set needs KEY=VALUE with a key without '=' and a 32-bit integer value"},
        {{"--set", "=3"}, "--set needs KEY=VALUE"},
        {{"--set", "\xc3(=1"}, "--set key \"\\xC3(\" is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseOptions(c.args, error).has_value()) << c.args[1];
        // Searching backwards from position 0 can only match at the start, so a case may give just
        // the beginning of a long message.
        EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(SimOptionsRefusal, AcceptsTheLimitsThemselves) {
    std::string error;
    auto o = ParseOptions({"--dt", "0.3333333333", "--until", "OnWaveEnded", "--quiet", "--set", "Ünïcode=1"},
                          error);
    ASSERT_TRUE(o.has_value()) << error;
    EXPECT_TRUE(o->quiet);
    EXPECT_EQ(o->presets[0].first, "Ünïcode");
    EXPECT_EQ(FrameCount(3600, 1.0 / 60.0), 216000);
    // 0.01 s at 60 frames a second is 0.6 of a frame, rounded up to 1.
    EXPECT_EQ(FrameCount(0.01, 1.0 / 60.0), 1) << "a part frame counts as one";
    EXPECT_EQ(FrameCount(static_cast<double>(kMaxFrames), 1), kMaxFrames);
    // A negative result is how FrameCount reports a length that does not fit.
    EXPECT_LT(FrameCount(static_cast<double>(kMaxFrames) * 4, 1), 0);
}

TEST(Utf8Text, AcceptsWellFormedTextOnly) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"Coins", true},
        {"\xc3\xa9", true},
        {"\xe2\x82\xac", true},
        {"\xf0\x9f\x97\xa1", true},
        {"\xf4\x8f\xbf\xbf", true},  // U+10FFFF, the last one
        {"\xff", false},
        {"\x80", false},
        {"\xc3", false},
        {"\xc0\xaf", false},  // overlong '/'
        {"\xe0\x80\xaf", false},
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xf4\x90\x80\x80", false},  // above U+10FFFF
        {"\xe2\x82", false},
        {"a\xc3(b", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << EscapedBytes(c.text);
    // The backslash is escaped too, so a literal one in the input cannot be mistaken for the start
    // of an escape.
    EXPECT_EQ(EscapedBytes("a\\b\xff\n"), "a\\x5Cb\\xFF\\x0A");
}

}  // namespace
}  // namespace dh::sim
