/*
 * Turns the tuning JSON into a PlayerTuning, section by section, checking numbers as they are read
 * so that game code can use them without testing again. Each section first names the fields it
 * accepts. Centres may take any value because they are offsets, while sizes and radii must be
 * above zero.
 */
#include "player/player_tuning.h"

#include "platform/assets/json_reader.h"

namespace dh {

namespace {
constexpr float kMaxLength = 20;

// One bad axis is enough to fail: [0.9, 0, 0.25] is reported against the named field, because a
// box needs extent on all three axes.
Vec3 PositiveSize(const JsonReader& json, std::string_view name) {
    const Vec3 v = json.Vec3(name);
    if (v.x <= 0 || v.y <= 0 || v.z <= 0) json.Field(name).FailHere("expected three sizes above 0");
    return v;
}
}  // namespace

PlayerTuning PlayerTuning::FromJson(const JsonReader& json) {
    json.OnlyFields({"comment", "staminaCost", "walkSpeed", "rotateSpeed", "attackTime", "body", "sword",
                     "shield", "foot", "enemySlots"});
    PlayerTuning t;
    // The cost has a lower bound above 0, so an attack step is never free, whereas the speeds and
    // the attack time below may be 0.
    t.staminaCost = json.FloatInRange("staminaCost", 0.01f, 1000);
    t.walkSpeed = json.FloatInRange("walkSpeed", 0, 100);
    t.rotateSpeed = json.FloatInRange("rotateSpeed", 0, 1000);
    t.attackTime = json.FloatInRange("attackTime", 0, 10);

    JsonReader body = json.Object("body");
    body.OnlyFields({"radius", "height"});
    t.bodyRadius = body.FloatInRange("radius", 0.05f, kMaxLength);
    t.bodyHeight = body.FloatInRange("height", 0.1f, kMaxLength);

    JsonReader sword = json.Object("sword");
    sword.OnlyFields({"center", "radius", "length"});
    t.swordCenter = sword.Vec3("center");
    t.swordRadius = sword.FloatInRange("radius", 0.01f, kMaxLength);
    t.swordLength = sword.FloatInRange("length", 0.05f, kMaxLength);

    JsonReader shield = json.Object("shield");
    shield.OnlyFields({"center", "size"});
    t.shieldCenter = shield.Vec3("center");
    t.shieldSize = PositiveSize(shield, "size");

    JsonReader foot = json.Object("foot");
    foot.OnlyFields({"center", "radius"});
    t.footCenter = foot.Vec3("center");
    t.footRadius = foot.FloatInRange("radius", 0.01f, kMaxLength);

    JsonReader slots = json.Object("enemySlots");
    slots.OnlyFields({"count", "radius"});
    // At least one slot is required, and the count is read as a whole number.
    t.enemySlotCount = slots.IntInRange("count", 1, 32);
    t.enemySlotRadius = slots.FloatInRange("radius", 0.1f, kMaxLength);
    return t;
}

}  // namespace dh
