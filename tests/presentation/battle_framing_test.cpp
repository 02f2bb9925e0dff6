// The drawn field of view: the lens's slow-motion zoom shows at a share of its depth, and a
// portrait screen widens the view so its width is at least the set angle.

#include <gtest/gtest.h>

#include <cmath>

#include "presentation/battle_framing.h"
#include "presentation/damage_number.h"

namespace dh {
namespace {

float Across(float verticalDegrees, float aspect) {
    return 2 * std::atan(std::tan(verticalDegrees * 0.5f * kDegToRad) * aspect) * kRadToDeg;
}

TEST(BattleFraming, ZoomIsGentleAndPortraitScreensSeeWider) {
    BattleFeel feel;
    feel.framing.zoomShare = 0.4f;
    feel.framing.portraitHorizontalFieldOfView = 50;
    struct Case {
        float lens, aspect;
        float expectVertical;  // < 0: check the width instead
        float expectAcross;
    };
    const float landscape = 16.0f / 9, phone = 390.0f / 844;
    for (const Case& c : {Case{60, landscape, 60, 0},               // at rest the lens is drawn as it is
                          Case{40, landscape, 52, 0},               // slow motion: 40% of the 20 degrees
                          Case{60, 1.0f, 60, 0},                    // square: 60 across already
                          Case{60, phone, -1, 50},                  // portrait: 50 across
                          Case{40, phone, -1, 50 * 52.0f / 60}}) {  // and the zoom still shows
        SCOPED_TRACE(testing::Message() << "lens " << c.lens << " aspect " << c.aspect);
        const float drawn = BattleFraming::DrawnFieldOfView(feel, 60, c.lens, c.aspect);
        if (c.expectVertical > 0)
            EXPECT_NEAR(drawn, c.expectVertical, 0.01f);
        else
            EXPECT_NEAR(Across(drawn, c.aspect), c.expectAcross, 0.05f);
    }
    feel.framing.zoomShare = 1;
    feel.framing.portraitHorizontalFieldOfView = 0;
    EXPECT_NEAR(BattleFraming::DrawnFieldOfView(feel, 60, 40, phone), 40, 0.01f)
        << "both off: the lens itself";
}

TEST(DamageNumber, AmountsReadAsShortNegativeNumbers) {
    struct Case {
        float amount;
        const char* text;
    };
    for (const Case& c : {Case{3, "-3"}, Case{1.5f, "-1.5"}, Case{0.04f, "-0"}, Case{2.96f, "-3"},
                          Case{12.25f, "-12.3"}, Case{1e9f, "-1000000000"}}) {
        char text[24];
        FormatDamage(c.amount, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.amount;
    }
}

}  // namespace
}  // namespace dh
