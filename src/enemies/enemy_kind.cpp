#include "enemies/enemy_kind.h"

#include "platform/assets/json_reader.h"

namespace dh {
namespace {

constexpr float kMaxHealth = 100000;
constexpr float kMaxSpeed = 50;
constexpr float kMinBodySize = 0.1f, kMaxBodySize = 10;

EnemyKind ReadKind(const JsonReader& json) {
    json.OnlyFields(
        {"name", "maxHealth", "walkSpeed", "runSpeed", "bodyColor", "bodyDiameter", "bodyHeight"});
    EnemyKind kind;
    kind.name = json.String("name");
    if (kind.name.empty()) json.Fail("name", "expected an enemy kind name (found \"\")");
    kind.maxHealth = json.FloatInRange("maxHealth", 0, kMaxHealth);
    // Zero health would leave a body no blow can kill; the wave would never end.
    if (!(kind.maxHealth > 0)) json.Fail("maxHealth", "expected a number above 0 (found 0)");
    kind.walkSpeed = json.FloatInRange("walkSpeed", 0, kMaxSpeed);
    kind.runSpeed = json.FloatInRange("runSpeed", 0, kMaxSpeed);
    kind.bodyColor = json.Color("bodyColor");
    kind.bodyDiameter = json.FloatInRange("bodyDiameter", kMinBodySize, kMaxBodySize);
    kind.bodyHeight = json.FloatInRange("bodyHeight", kMinBodySize, kMaxBodySize);
    if (kind.bodyHeight < kind.bodyDiameter)
        json.Fail("bodyHeight", "expected a height of at least bodyDiameter (a capsule)");
    return kind;
}

}  // namespace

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
        if (list.Find(kind.name))
            entry.Fail("name", "expected a name no other kind has (found \"" + kind.name + "\" twice)");
        list.kinds.push_back(std::move(kind));
    }
    return list;
}

}  // namespace dh
