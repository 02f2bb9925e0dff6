// The battle's feel as data: the shipped file loads with every effect on, and bad values are
// refused naming the file and the field.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_error.h"
#include "platform/assets/json_reader.h"
#include "presentation/battle_feel.h"

namespace dh {
namespace {

using nlohmann::ordered_json;

// Only the name handed to the parser, which the refused cases expect back from the error; the file
// that is opened is spelt out in Shipped.
constexpr const char* kFile = "battle/feel.json";

// Reads the file afresh on each call, so a case that spoils its copy leaves nothing behind for the
// next. A file that cannot be opened gives empty text, on which parse throws.
ordered_json Shipped() {
    std::ifstream in(DUELHALL_SOURCE_DIR "/assets/battle/feel.json");
    std::stringstream text;
    text << in.rdbuf();
    return ordered_json::parse(text.str());
}

// Turns the tree back into text first, so shipped and spoilt data both go through JsonReader and
// FromJson.
BattleFeel Load(const ordered_json& json) {
    return BattleFeel::FromJson(JsonReader::Parse(json.dump(), kFile));
}

TEST(BattleFeel, TheShippedFeelHasEveryEffectOnWithinTheArtDirectionsNumbers) {
    const BattleFeel feel = Load(Shipped());
    EXPECT_TRUE(feel.sparks.enabled && feel.cameraShake.enabled && feel.damageNumbers.enabled &&
                feel.hurtEdge.enabled && feel.barShake.enabled && feel.attackRing.enabled);
    // The lower ends are held from below and the upper ends from above, so with each range the
    // right way up, every speed in it lies within 2 to 4.
    for (const SparkBurstFeel* burst : {&feel.sparks.landed, &feel.sparks.blocked}) {
        EXPECT_GE(burst->count, 5);
        EXPECT_LE(burst->count, 8);
        EXPECT_GE(burst->speedMin, 2);
        EXPECT_LE(burst->speedMax, 4);
        EXPECT_GE(burst->lifeMin, 0.2f);
        EXPECT_LE(burst->lifeMax, 0.3f);
    }
    EXPECT_LE(feel.cameraShake.light.seconds, 0.15f);
    EXPECT_LE(feel.cameraShake.heavy.seconds, 0.25f);
    EXPECT_GT(feel.cameraShake.heavy.amplitude, feel.cameraShake.light.amplitude);
}

TEST(BattleFeel, BadValuesAreRefusedNamingTheField) {
    struct Case {
        const char* what;
        std::function<void(ordered_json&)> spoil;
        const char* field;
    };
    // An upside-down range is reported against its upper end, whichever end was spoilt: lifeMin
    // raised to 0.5 passes the shipped lifeMax, at most 0.3 by the test above, and the error names
    // lifeMax.
    const Case cases[] = {
        {"a switch that is not a bool", [](ordered_json& j) { j["sparks"]["enabled"] = 1; },
         "sparks.enabled"},
        {"too many sparks", [](ordered_json& j) { j["sparks"]["landed"]["count"] = 500; },
         "sparks.landed.count"},
        {"a speed range upside down", [](ordered_json& j) { j["sparks"]["blocked"]["speedMax"] = 1; },
         "sparks.blocked.speedMax"},
        {"a life range upside down", [](ordered_json& j) { j["sparks"]["landed"]["lifeMin"] = 0.5; },
         "sparks.landed.lifeMax"},
        {"a colour with three bytes",
         [](ordered_json& j) {
             j["hurtEdge"]["colour"] = {1, 2, 3};
         },
         "hurtEdge.colour"},
        {"a shake without a length", [](ordered_json& j) { j["cameraShake"]["heavy"].erase("seconds"); },
         "cameraShake.heavy.seconds"},
        {"a misspelt field", [](ordered_json& j) { j["barShake"]["amplitud"] = 3; }, "barShake.amplitud"},
        {"a ring wider than itself", [](ordered_json& j) { j["attackRing"]["width"] = 3; },
         "attackRing.width"},
        {"a missing section", [](ordered_json& j) { j.erase("framing"); }, "framing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ordered_json json = Shipped();
        c.spoil(json);
        // ADD_FAILURE does not leave the test, so one accepted case still lets the others run.
        try {
            Load(json);
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File(), kFile);
            EXPECT_EQ(e.Field(), c.field) << e.what();
        }
    }
}

}  // namespace
}  // namespace dh
