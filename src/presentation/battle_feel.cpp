/*
 * Turns a JSON object into a BattleFeel, section by section, checking each number against a fixed
 * range as it is read. FromJson names the fields an object may hold, then copies them into the
 * matching member; ReadBurst and ReadShake do the same for the shapes that occur twice. Limits
 * that tie two fields together are tested once both have been read, and are reported through Fail
 * on the second of them. Nothing is kept between calls.
 */
#include "presentation/battle_feel.h"

#include <cstdio>
#include <string>

#include "platform/assets/json_reader.h"

namespace dh {

namespace {

// %g drops trailing zeros, so 0.2 reads as "0.2" in a message, where std::to_string would give
// "0.200000". With six significant digits the text fits well within 32 characters.
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// A range written as two fields: the upper end may not lie below the lower one.
void MinAtMostMax(const JsonReader& json, std::string_view minField, float lo, float hi,
                  std::string_view maxField) {
    // Equal ends pass and give a range of one value. A speedMin of 4 with a speedMax of 2 fails,
    // and the error is placed on speedMax.
    if (hi < lo)
        json.Fail(maxField, "expected a value no smaller than \"" + std::string(minField) + "\" (found " +
                                Number(hi) + " below " + Number(lo) + ")");
}

SparkBurstFeel ReadBurst(const JsonReader& json) {
    json.OnlyFields({"count", "speedMin", "speedMax", "lifeMin", "lifeMax", "width", "streak", "colour"});
    SparkBurstFeel burst;
    burst.count = json.IntInRange("count", 0, 32);
    burst.speedMin = json.FloatInRange("speedMin", 0, 50);
    burst.speedMax = json.FloatInRange("speedMax", 0, 50);
    MinAtMostMax(json, "speedMin", burst.speedMin, burst.speedMax, "speedMax");
    burst.lifeMin = json.FloatInRange("lifeMin", 0.01f, 5);
    burst.lifeMax = json.FloatInRange("lifeMax", 0.01f, 5);
    MinAtMostMax(json, "lifeMin", burst.lifeMin, burst.lifeMax, "lifeMax");
    burst.width = json.FloatInRange("width", 0.001f, 1);
    burst.streak = json.FloatInRange("streak", 0, 1);
    burst.colour = json.Color("colour");
    return burst;
}

ShakeFeel ReadShake(const JsonReader& json) {
    json.OnlyFields({"amplitude", "seconds", "frequency"});
    // The values fill ShakeFeel by position, so they must stay in the order its fields are
    // declared; all three are floats, and a swap would still compile.
    return {json.FloatInRange("amplitude", 0, 1), json.FloatInRange("seconds", 0.01f, 2),
            json.FloatInRange("frequency", 1, 120)};
}

}  // namespace

BattleFeel BattleFeel::FromJson(const JsonReader& json) {
    json.OnlyFields({"sparks", "cameraShake", "damageNumbers", "hurtEdge", "barShake", "overhead",
                     "attackRing", "framing"});
    BattleFeel feel;

    const JsonReader sparks = json.Object("sparks");
    sparks.OnlyFields({"enabled", "gravity", "landed", "blocked"});
    // A switched-off effect still has its other fields read and range-checked.
    feel.sparks.enabled = sparks.Bool("enabled");
    feel.sparks.gravity = sparks.FloatInRange("gravity", 0, 50);
    feel.sparks.landed = ReadBurst(sparks.Object("landed"));
    feel.sparks.blocked = ReadBurst(sparks.Object("blocked"));

    const JsonReader shake = json.Object("cameraShake");
    shake.OnlyFields({"enabled", "light", "heavy"});
    feel.cameraShake.enabled = shake.Bool("enabled");
    feel.cameraShake.light = ReadShake(shake.Object("light"));
    feel.cameraShake.heavy = ReadShake(shake.Object("heavy"));

    const JsonReader numbers = json.Object("damageNumbers");
    numbers.OnlyFields({"enabled", "seconds", "rise", "fontSize", "colour", "killColour"});
    feel.damageNumbers.enabled = numbers.Bool("enabled");
    // DamageNumber::Update divides the number's age by this, so the lower bound keeps zero out.
    feel.damageNumbers.seconds = numbers.FloatInRange("seconds", 0.05f, 10);
    // At 0 the number stays in place and also loses its opening pop, which DamageNumber::Update
    // ties to a positive rise.
    feel.damageNumbers.rise = numbers.FloatInRange("rise", 0, 500);
    feel.damageNumbers.fontSize = numbers.FloatInRange("fontSize", 4, 200);
    feel.damageNumbers.colour = numbers.Color("colour");
    feel.damageNumbers.killColour = numbers.Color("killColour");

    const JsonReader edge = json.Object("hurtEdge");
    edge.OnlyFields({"enabled", "colour", "peak", "seconds", "width"});
    feel.hurtEdge.enabled = edge.Bool("enabled");
    feel.hurtEdge.colour = edge.Color("colour");
    feel.hurtEdge.peak = edge.FloatInRange("peak", 0, 1);
    feel.hurtEdge.seconds = edge.FloatInRange("seconds", 0.05f, 5);
    feel.hurtEdge.width = edge.FloatInRange("width", 0.01f, 0.5f);

    const JsonReader bar = json.Object("barShake");
    bar.OnlyFields({"enabled", "amplitude", "seconds", "frequency"});
    feel.barShake.enabled = bar.Bool("enabled");
    feel.barShake.amplitude = bar.FloatInRange("amplitude", 0, 200);
    feel.barShake.seconds = bar.FloatInRange("seconds", 0.01f, 2);
    feel.barShake.frequency = bar.FloatInRange("frequency", 1, 120);

    const JsonReader overhead = json.Object("overhead");
    overhead.OnlyFields(
        {"barShare", "referenceDistance", "nearScale", "farScale", "stackTries", "gap", "fadedAlpha"});
    feel.overhead.barShare = overhead.FloatInRange("barShare", 0.02f, 1);
    feel.overhead.referenceDistance = overhead.FloatInRange("referenceDistance", 0.5f, 200);
    // This range starts at 1 and the next one ends at 1, so the near scale cannot fall below the
    // far one and needs no check against it.
    feel.overhead.nearScale = overhead.FloatInRange("nearScale", 1, 4);
    feel.overhead.farScale = overhead.FloatInRange("farScale", 0.1f, 1);
    feel.overhead.stackTries = overhead.IntInRange("stackTries", 0, 8);
    feel.overhead.gap = overhead.FloatInRange("gap", 0, 100);
    feel.overhead.fadedAlpha = overhead.FloatInRange("fadedAlpha", 0, 1);

    const JsonReader ring = json.Object("attackRing");
    ring.OnlyFields({"enabled", "radius", "width", "colour", "pulse"});
    feel.attackRing.enabled = ring.Bool("enabled");
    feel.attackRing.radius = ring.FloatInRange("radius", 0.05f, 10);
    feel.attackRing.width = ring.FloatInRange("width", 0.01f, 5);
    // The band lies half its width to each side of the radius: a radius of 0.95 allows a width up
    // to 1.9, and a width of 0.24 puts the inner edge at 0.83.
    if (feel.attackRing.width > 2 * feel.attackRing.radius)
        ring.Fail("width",
                  "expected at most twice \"radius\" (the ring's inner edge cannot pass its centre)");
    feel.attackRing.colour = ring.Color("colour");
    feel.attackRing.pulse = ring.FloatInRange("pulse", 0, 30);

    const JsonReader framing = json.Object("framing");
    framing.OnlyFields({"zoomShare", "portraitHorizontalFieldOfView"});
    // 0 holds the drawn view at its resting angle; 1 shows the lens's zoom in full.
    feel.framing.zoomShare = framing.FloatInRange("zoomShare", 0, 1);
    // 0 turns the portrait widening off, since BattleFraming widens only for a positive angle.
    feel.framing.portraitHorizontalFieldOfView =
        framing.FloatInRange("portraitHorizontalFieldOfView", 0, 120);
    return feel;
}

}  // namespace dh
