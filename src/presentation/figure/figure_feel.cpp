/*
 * Fills in the switches and numbers of the hit effects, either with everything switched off or
 * from a JSON object. Both start from a struct holding its own defaults; the JSON path then
 * overwrites each of them, one effect's section at a time.
 */
#include "presentation/figure/figure_feel.h"

#include "platform/assets/json_reader.h"

namespace dh {

FigureFeel FigureFeel::Off() {
    FigureFeel f;
    // Only the switches change. The durations keep their defaults, so a caller has to test the
    // flag and not look for a zero time.
    f.hitStop = f.flash = f.knockBack = f.shieldFlash = f.swingTrail = false;
    return f;
}

FigureFeel FigureFeel::FromJson(const JsonReader& json) {
    json.OnlyFields({"comment", "hitStop", "flash", "knockBack", "shieldFlash", "swingTrail"});
    FigureFeel f;
    // Each effect is an object with "enabled" and its numbers, all required, so a typo in a
    // field name is an error rather than a silent default.
    auto section = [&](std::string_view name, std::initializer_list<std::string_view> fields, bool& enabled) {
        const JsonReader s = json.Object(name);
        s.OnlyFields(fields);
        enabled = s.Bool("enabled");
        return s;
    };
    {
        const JsonReader s = section("hitStop", {"enabled", "seconds", "blendBackSeconds"}, f.hitStop);
        f.hitStopSeconds = s.FloatInRange("seconds", 0, 0.3f);
        f.blendBackSeconds = s.FloatInRange("blendBackSeconds", 0, 0.5f);
    }
    f.flashSeconds = section("flash", {"enabled", "seconds"}, f.flash).FloatInRange("seconds", 0, 0.5f);
    {
        const JsonReader s = section("knockBack", {"enabled", "distance", "seconds"}, f.knockBack);
        f.knockBackDistance = s.FloatInRange("distance", 0, 1);
        // Unlike hit stop, this range starts above zero. The numbers are read whatever `enabled`
        // says, so a disabled effect still has to list them.
        f.knockBackSeconds = s.FloatInRange("seconds", 0.01f, 1);
    }
    f.shieldFlashSeconds =
        section("shieldFlash", {"enabled", "seconds"}, f.shieldFlash).FloatInRange("seconds", 0, 0.5f);
    {
        const JsonReader s = section("swingTrail", {"enabled", "seconds", "alpha"}, f.swingTrail);
        f.trailSeconds = s.FloatInRange("seconds", 0.02f, 0.5f);
        f.trailAlpha = s.FloatInRange("alpha", 0, 1);
    }
    return f;
}

}  // namespace dh
