/*
 * Checks that the JSON reader converts fields to typed values and that every rejected input in the
 * table yields an exact message. Read parses text under one fixed file name, and ErrorOf wraps
 * parsing and reading together so that either stage can supply the error. The table of bad cases
 * compares complete messages, so wording, field paths and quoted values are all part of the
 * contract here. The remaining tests cover the parts of an error, accepted conversions, and the
 * difference between an absent field and one holding zero, false or an empty string.
 */
#include "platform/assets/json_reader.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/asset_error.h"

namespace dh {
namespace {

constexpr const char* kFile = "levels/chapter1.json";

// The fixed name lets the expected messages be written out as constants.
JsonReader Read(std::string_view text) {
    return JsonReader::Parse(text, kFile);
}

// The message a designer sees; "" when nothing was thrown.
std::string ErrorOf(std::string_view text, const std::function<void(const JsonReader&)>& read) {
    // Parsing happens inside the try as well, so cases whose read step is empty can still report
    // an error raised by the parser.
    try {
        read(Read(text));
    } catch (const AssetError& error) {
        return error.what();
    }
    return "";
}

// One row of the table: the input, the read that should fail and the full message. The strings are
// owned because some rows build their text at run time, such as the literal of 400 nines.
struct BadCase {
    const char* what;
    std::string json;
    std::function<void(const JsonReader&)> read;
    std::string message;
};

TEST(JsonReaderTest, BadDataNamesFileFieldAndExpectation) {
    // Walks three levels of arrays so that the path in the message has to be built up step by
    // step. In the nested case levels[0] has no waves and levels[1].waves[0] has no enemies, so
    // the first failure is the number 3 at levels[1].waves[1].enemies[1].
    auto readEnemies = [](const JsonReader& r) {
        for (JsonReader level : r.Array("levels")) {
            for (JsonReader wave : level.Array("waves")) {
                // Throws at the first element that is not a string, so only that one is reported.
                for (JsonReader enemy : wave.Array("enemies")) enemy.AsString();
            }
        }
    };
    // Rows with an empty read must fail during parsing: bad syntax, a repeated key, or a number
    // too large for a double. The others parse and fail on access. 99999999999999999999 fits a
    // double, so it gets through parsing and is refused by Int, shown as 1e+20. The literal of 400
    // nines does not fit, and its message quotes only the first 40 digits. In the syntax error,
    // 3:14 is the line break right after "tru", at column 14 of the third line.
    const std::vector<BadCase> cases = {
        {"wrong type", R"({"hp": "ten"})", [](auto& r) { r.Int("hp"); },
         R"(levels/chapter1.json: hp: expected an integer (found "ten"))"},
        {"fraction is not an integer", R"({"hp": 2.5})", [](auto& r) { r.Int("hp"); },
         "levels/chapter1.json: hp: expected an integer (found 2.5)"},
        {"beyond int32", R"({"gold": 3000000000})", [](auto& r) { r.Int("gold"); },
         "levels/chapter1.json: gold: expected an integer in -2147483648..2147483647 (found 3000000000)"},
        {"missing field", "{}", [](auto& r) { r.String("name"); },
         "levels/chapter1.json: name: expected a string (missing)"},
        {"nested array element",
         R"({"levels": [{"waves": []}, {"waves": [{"enemies": []}, )"
         R"({"enemies": ["grunt", 3]}]}]})",
         readEnemies, "levels/chapter1.json: levels[1].waves[1].enemies[1]: expected a string (found 3)"},
        {"scalar where an array belongs", R"({"levels": [{"waves": [{"enemies": "grunt"}]}]})", readEnemies,
         R"(levels/chapter1.json: levels[0].waves[0].enemies: expected an array (found "grunt"))"},
        {"field of a non-object element", R"({"levels": [7]})", readEnemies,
         "levels/chapter1.json: levels[0]: expected an object (found 7)"},
        {"field of a non-object root", "[1]", [](auto& r) { r.Has("x"); },
         "levels/chapter1.json: (root): expected an object (found an array of 1 element)"},
        {"vec3 too short", R"({"spawn": [1, 2]})", [](auto& r) { r.Vec3("spawn"); },
         "levels/chapter1.json: spawn: expected [x, y, z] (an array of 3 numbers) "
         "(found an array of 2 elements)"},
        {"vec3 element not a number", R"({"spawn": [1, "y", 3]})", [](auto& r) { r.Vec3("spawn"); },
         R"(levels/chapter1.json: spawn[1]: expected a number (found "y"))"},
        {"colour byte out of range", R"({"tint": [255, 0, 300, 255]})", [](auto& r) { r.Color("tint"); },
         "levels/chapter1.json: tint[2]: expected an integer in 0..255 (found 300)"},
        {"colour as floats", R"({"tint": [1, 0.5, 0, 1]})", [](auto& r) { r.Color("tint"); },
         "levels/chapter1.json: tint[1]: expected an integer in 0..255 (found 0.5)"},
        {"int out of range", R"({"lives": 0})", [](auto& r) { r.IntInRange("lives", 1, 9); },
         "levels/chapter1.json: lives: expected an integer in 1..9 (found 0)"},
        {"range field missing", "{}", [](auto& r) { r.IntInRange("lives", 1, 9); },
         "levels/chapter1.json: lives: expected an integer in 1..9 (missing)"},
        {"float below minimum", R"({"speed": -1.5})", [](auto& r) { r.FloatAtLeast("speed", 0); },
         "levels/chapter1.json: speed: expected a number >= 0 (found -1.5)"},
        {"optional field of the wrong type", R"({"loop": "yes"})", [](auto& r) { r.BoolOr("loop", false); },
         R"(levels/chapter1.json: loop: expected true or false (found "yes"))"},
        {"null is not absent", R"({"title": null})", [](auto& r) { r.StringOr("title", "x"); },
         "levels/chapter1.json: title: expected a string (found null)"},
        {"misspelt field", R"({"speed": 1, "helath": 5})",
         [](auto& r) {
             // Optional reads fall back to a default when a field is absent, so a misspelt name
             // would otherwise go unnoticed. The message lists the accepted names in the order
             // given here.
             r.OnlyFields({"health", "speed"});
         },
         "levels/chapter1.json: helath: unknown field (expected one of: health, speed)"},
        {"loader's own check", R"({"waves": [{}, {"kind": "dragon"}]})",
         [](auto& r) { r.Array("waves")[1].Fail("kind", "expected one of: grunt, brute"); },
         "levels/chapter1.json: waves[1].kind: expected one of: grunt, brute"},
        {"escaping resource name", R"({"next": "../secret"})", [](auto& r) { r.ResourceName("next"); },
         R"(levels/chapter1.json: next: expected a relative resource name inside the asset folder, )"
         R"(like "levels/chapter1" (found "../secret"))"},
        {"key given twice", R"({"waves": [{"hp": 1}, {"hp": 1, "hp": 2}]})", [](auto&) {},
         "levels/chapter1.json: waves[1].hp: key given twice in one object"},
        {"syntax error", "{\n  \"hp\": 1,\n  \"name\": tru\n}", [](auto&) {},
         "levels/chapter1.json: 3:14: not valid JSON (syntax error while parsing value - invalid literal; "
         "last read: '\"name\": tru<U+000A>')"},
        {"number beyond double range", R"({"maxHealth": 1e400})", [](auto&) {},
         "levels/chapter1.json: maxHealth: expected a number within double range (found 1e400)"},
        {"negative number beyond double range in an array",
         R"({"levels": [{"t": 1}, {"waves": [5, -1e999]}]})", [](auto&) {},
         "levels/chapter1.json: levels[1].waves[1]: expected a number within double range (found -1e999)"},
        {"root number beyond double range", "1e400", [](auto&) {},
         "levels/chapter1.json: (root): expected a number within double range (found 1e400)"},
        {"integer literal beyond double range", "[" + std::string(400, '9') + "]", [](auto&) {},
         "levels/chapter1.json: [0]: expected a number within double range (found " + std::string(40, '9') +
             ")"},
        {"integer field beyond int64", R"({"gold": 99999999999999999999})", [](auto& r) { r.Int("gold"); },
         "levels/chapter1.json: gold: expected an integer in -2147483648..2147483647 (found 1e+20)"},
        {"integer field given a huge float", R"({"gold": -1e300})", [](auto& r) { r.IntAtLeast("gold", 0); },
         "levels/chapter1.json: gold: expected an integer >= 0 (found -1e+300)"},
        {"float field beyond float range", R"({"speed": 1e39})", [](auto& r) { r.Float("speed"); },
         "levels/chapter1.json: speed: expected a number within float range (found 1e+39)"},
        {"empty file", "", [](auto&) {},
         "levels/chapter1.json: 1:1: not valid JSON (syntax error while parsing value - unexpected end of "
         "input; expected '[', '{', or a literal)"},
    };
    for (const BadCase& c : cases) {
        // A case that fails to throw yields an empty string and so mismatches too. The label tells
        // which row broke.
        EXPECT_EQ(ErrorOf(c.json, c.read), c.message) << c.what;
    }
}

TEST(JsonReaderTest, ErrorCarriesItsParts) {
    try {
        // The value true must not be converted to 1. The nested object puts "boss." in front of
        // the field, which shows that the path is kept from the root down.
        Read(R"({"boss": {"hp": true}})").Object("boss").Int("hp");
        // Without this the test would pass when nothing is thrown, since the checks sit in the
        // catch block.
        FAIL() << "no error";
    } catch (const AssetError& error) {
        EXPECT_EQ(error.File(), kFile);
        EXPECT_EQ(error.Field(), "boss.hp");
        // This part leaves out the file and the field, which the full message puts in front of it.
        EXPECT_EQ(error.Expected(), "expected an integer (found true)");
    }
}

TEST(JsonReaderTest, ReadsTypedValues) {
    JsonReader r = Read(R"({
        "count": 3.0, "speed": 2, "name": "Grunt", "armed": true,
        "spawn": [1, 2.5, -3], "tint": [255, 0, 51, 255],
        "order": {"zeta": 1, "alpha": 2, "mid": 3},
        "waves": [{"size": 4}, {"size": 6}]
    })");
    // Written as 3.0 in the data: a number with no fractional part is accepted as an integer,
    // while 2.5 is refused in the table above.
    EXPECT_EQ(r.Int("count"), 3);
    // The reverse also holds, so a whole number can be read as a float.
    EXPECT_EQ(r.Float("speed"), 2.0f);
    EXPECT_EQ(r.String("name"), "Grunt");
    EXPECT_TRUE(r.Bool("armed"));
    // These components have exact binary forms, so comparing floats for equality is reliable here.
    EXPECT_EQ(r.Vec3("spawn"), (Vec3{1, 2.5f, -3}));
    // Colours are written as four bytes from 0 to 255, not as fractions.
    EXPECT_EQ(r.Color("tint"), Color::FromBytes(255, 0, 51, 255));
    // Designers' order, not alphabetical.
    EXPECT_EQ(r.Object("order").Keys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));

    std::vector<std::string> paths;
    int total = 0;
    for (JsonReader wave : r.Array("waves")) {
        // The path holds the array name and index without the file name, and it is recorded for
        // each element in order.
        paths.push_back(wave.Path());
        total += wave.Int("size");
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"waves[0]", "waves[1]"}));
    // The sizes 4 and 6 add up to 10, so both elements were visited once.
    EXPECT_EQ(total, 10);
}

TEST(JsonReaderTest, OptionalFieldsUseTheGivenDefaultOnlyWhenAbsent) {
    // Each value here is zero, false or empty and differs from the default passed below. A reader
    // that took such values for absent would return 5, 1.5, true or "Arena" instead.
    JsonReader r = Read(R"({"hp": 0, "speed": 0, "loop": false, "title": ""})");
    // Presence is what counts, so a field holding 0 is still there.
    EXPECT_TRUE(r.Has("hp"));
    EXPECT_FALSE(r.Has("armour"));

    EXPECT_EQ(r.IntOr("hp", 5), 0);
    EXPECT_EQ(r.FloatOr("speed", 1.5f), 0.0f);
    EXPECT_FALSE(r.BoolOr("loop", true));
    EXPECT_EQ(r.StringOr("title", "Arena"), "");

    // None of the names from here on occur in the data, so the default comes back unchanged. A
    // present field of the wrong type, or null, throws instead, as the table above shows.
    EXPECT_EQ(r.IntOr("armour", 5), 5);
    EXPECT_EQ(r.FloatOr("scale", 1.5f), 1.5f);
    EXPECT_TRUE(r.BoolOr("boss", true));
    EXPECT_EQ(r.StringOr("music", "Arena"), "Arena");
}

}  // namespace
}  // namespace dh
