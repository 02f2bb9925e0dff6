/*
 * Reads the list of enemy kinds from JSON and checks each value on the way in. FromJson walks the
 * entries in order, ReadKind builds one kind from an entry, and Find refuses a name already in the
 * list. Checks report through Fail or FailHere and have no recovery path of their own: the lines
 * after a failed check rely on that call not returning.
 */
#include "enemies/enemy_kind.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/json_reader.h"

namespace dh {
namespace {

constexpr float kMaxHealth = 100000;
constexpr float kMaxSpeed = 50;
constexpr float kMaxSwordDamage = 100000;
constexpr float kMaxSwordCooldown = 10;
constexpr float kMinBodySize = 0.1f, kMaxBodySize = 10;

// Writes a limit for an error message without a needless fraction: 50 dumps as "50.0" and is cut
// to "50".
std::string Number(float value) {
    std::string text = nlohmann::json(value).dump();
    if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

// A number that must be positive: zero health would leave a body no blow can kill, a zero speed
// an enemy that never reaches the player. One rule, so every wrong value gets the same message.
float PositiveAtMost(const JsonReader& json, std::string_view field, float hi) {
    const std::string expected = "expected a number above 0 and at most " + Number(hi);
    if (!json.Has(field)) json.Fail(field, expected + " (missing)");
    const JsonReader value = json.Field(field);
    const nlohmann::ordered_json& raw = value.Raw();
    // Compared as double, before narrowing: 50.0000001 would round to 50 as a float and slip past
    // a limit of 50.
    if (!raw.is_number() || !(raw.get<double>() > 0) || raw.get<double>() > hi)
        value.FailHere(expected + " (found " + raw.dump() + ")");
    return raw.get<float>();
}

// Only an absent field takes the fallback, which is not checked; a field that is present but wrong
// still fails.
float PositiveAtMostOr(const JsonReader& json, std::string_view field, float hi, float fallback) {
    return json.Has(field) ? PositiveAtMost(json, field, hi) : fallback;
}

EnemyKind ReadKind(const JsonReader& json) {
    // Without this, a misspelt optional field such as swordDamage would silently leave the default
    // in force.
    json.OnlyFields({"name", "maxHealth", "walkSpeed", "runSpeed", "swordDamage", "swordCooldown",
                     "bodyColor", "bodyDiameter", "bodyHeight"});
    EnemyKind kind;
    kind.name = json.String("name");
    if (kind.name.empty()) json.Fail("name", "expected an enemy kind name (found \"\")");
    kind.maxHealth = PositiveAtMost(json, "maxHealth", kMaxHealth);
    kind.walkSpeed = PositiveAtMost(json, "walkSpeed", kMaxSpeed);
    kind.runSpeed = PositiveAtMost(json, "runSpeed", kMaxSpeed);
    // The fallback is the value the new kind already holds, so the defaults stay with EnemyKind.
    kind.swordDamage = PositiveAtMostOr(json, "swordDamage", kMaxSwordDamage, kind.swordDamage);
    kind.swordCooldown = PositiveAtMostOr(json, "swordCooldown", kMaxSwordCooldown, kind.swordCooldown);
    kind.bodyColor = json.Color("bodyColor");
    kind.bodyDiameter = json.FloatInRange("bodyDiameter", kMinBodySize, kMaxBodySize);
    kind.bodyHeight = json.FloatInRange("bodyHeight", kMinBodySize, kMaxBodySize);
    // Equal sizes pass: diameter 1 with height 1 is a capsule with no straight part, while height
    // 0.8 fails.
    if (kind.bodyHeight < kind.bodyDiameter)
        json.Fail("bodyHeight", "expected a height of at least bodyDiameter (a capsule)");
    return kind;
}

}  // namespace

// Exact match, null when there is none. The pointer goes into the vector, so adding a kind can
// invalidate it.
const EnemyKind* EnemyKindList::Find(std::string_view name) const {
    for (const EnemyKind& kind : kinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

EnemyKindList EnemyKindList::FromJson(const JsonReader& json) {
    json.OnlyFields({"kinds"});
    EnemyKindList list;
    JsonArray kinds = json.Array("kinds");
    if (kinds.Empty()) kinds.Reader().FailHere("expected at least 1 enemy kind (found none)");
    for (JsonReader entry : kinds) {
        EnemyKind kind = ReadKind(entry);
        // Looked up before the kind is added, or it would find itself; the error lands on the
        // later of the two entries.
        if (list.Find(kind.name))
            entry.Fail("name", "expected a name no other kind has (found \"" + kind.name + "\" twice)");
        list.kinds.push_back(std::move(kind));
    }
    return list;
}

}  // namespace dh
