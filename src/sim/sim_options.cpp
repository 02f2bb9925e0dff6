/*
 * Turns the command line into a SimOptions, or into an error text when something on it cannot be
 * used. ParseOptions goes through the arguments once, left to right, and stops at the first bad
 * one; the limit on the number of frames is checked last because it depends on two options. The
 * hub event lists serve both to accept a name for --until and to list the choices when it is
 * refused.
 */
#include "sim/sim_options.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "battle/event_manager.h"
#include "platform/core/time.h"
#include "services/qx_event_manager.h"
#include "sim/ads_option.h"
#include "sim/option_numbers.h"
#include "sim/utf8_text.h"

namespace dh::sim {

namespace {

// The events of both hubs: each raise writes a trace record by name.
bool IsHubEventName(const std::string& name) {
    // The match is exact, case included.
    for (std::string_view known : HubEventNames<EventManager>())
        if (name == known) return true;
    for (std::string_view known : HubEventNames<QXEventManager>())
        if (name == known) return true;
    return false;
}

std::string Shortest(double value) {
    char buffer[32];
    // Six significant digits, so 1.0 / 60 reads 0.0166667; a number in this form stays well under
    // 32 characters.
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

// --set KEY=VALUE; the key is what a game would store, so it must be valid UTF-8 and hold no '='
// (the first '=' ends it). Checked here, before any saved setting is written.
bool ParsePreset(const std::string& text, std::pair<std::string, int32_t>& out, std::string& error) {
    const size_t eq = text.find('=');
    int32_t value = 0;
    // "coins=5" passes; "=5" has no key, "coins=" has no number, and in "coins=x=5" the value
    // would be "x=5", so these are refused. out is written only on success.
    if (eq == std::string::npos || eq == 0 || !ParseInt(text.substr(eq + 1), value)) {
        error = "--set needs KEY=VALUE with a key without '=' and a 32-bit integer value, not \"" +
                EscapedBytes(text) + "\"";
        return false;
    }
    std::string key = text.substr(0, eq);
    if (!IsValidUtf8(key)) {
        error = "--set key \"" + EscapedBytes(key) + "\" is not valid UTF-8";
        return false;
    }
    out = {std::move(key), value};
    return true;
}

}  // namespace

int64_t FrameCount(double seconds, double dt) {
    // A part frame counts as a whole one: 1 second at 0.3 is 3.33 and gives 4. Taking off 1e-9
    // keeps a rounding error from adding a frame, so a quotient of 10.0000000001 stays at 10.
    const double frames = std::ceil(seconds / dt - 1e-9);
    // Has to come before the cast below, which is undefined for a value outside int64_t; an
    // infinite quotient stops here too.
    if (!(frames <= static_cast<double>(kMaxFrames))) return -1;  // also NaN
    return frames < 0 ? 0 : static_cast<int64_t>(frames);
}

std::string UntilEventNames() {
    std::string names;
    for (std::string_view name : HubEventNames<EventManager>()) {
        if (!names.empty()) names += ", ";
        names += name;
    }
    // Leads each name with a comma, which relies on the first list having supplied at least one
    // name.
    for (std::string_view name : HubEventNames<QXEventManager>()) {
        names += ", ";
        names += name;
    }
    return names;
}

// Plain text that nothing here generates from the options: a new option, default or limit has to
// be written in by hand.
const char* HelpText() {
    return R"(usage: duelhall-sim [options]
Runs the game's real scenes headless, on a fixed clock, and prints one JSON summary line.

  --scene NAME       first scene to load (default "QX_SplashScreen")
  --seed N           seed of the world's random source (default 1)
  --dt SECONDS       real seconds per frame, at most 1/3 (default 1/60)
  --seconds S        length of the run in unscaled seconds, so a paused game still ends
                     (default 120)
  --until NAME       stop right after the game or service hub event NAME is raised
  --prefs FILE       saved settings file to use (default: a fresh in-memory store; never the
                     player's own saves)
  --assets DIR       data assets folder (default: the game's assets/)
  --script FILE      timed inputs, a JSON list (see docs/sim.md)
  --trace FILE       write what happened as JSON Lines (see docs/sim.md)
  --set KEY=VALUE    store this saved setting before the first scene loads (repeatable)
  --summary          also print a short human-readable summary on stderr
  --quiet            keep the game's warnings and errors off stderr (the trace still has them)
  --bot              a simulated player fights the battles and taps on after each one
  --ads SETTINGS     the simulated ad network: comma-separated fill=R, fill.KIND=R, latency=S,
                     init=S, rewarded=granted|closed|failed, geo=gdpr|other|unknown
  --version          the version and the commit it was built from
  --help             this text

Exit status: 0 after a normal run; 1 on bad data (assets, script) or a run that failed (a script
line that could not be carried out, a save that could not be written); 2 on bad usage; 128+N when
stopped by signal N.
)";
}

std::optional<SimOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    // Starts from the defaults in SimOptions, so options not given keep theirs. A flag such as
    // --help does not end the loop, and an error after it still refuses the command line.
    SimOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, even one that begins with dashes, and
        // steps i past it. a is a reference to the option's own element, so it still names the
        // option afterwards.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--summary") {
            o.summary = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, o.seed)) {
                error = "--seed needs a non-negative integer, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--dt") {
            if (!value(v)) return std::nullopt;
            // Above the engine's cap a frame would advance game time by less than --dt, so the
            // run would quietly be slower than asked.
            if (!ParseDouble(v, o.dt) || o.dt <= 0 || o.dt > static_cast<double>(Time::kMaximumDeltaTime)) {
                error = "--dt needs seconds in (0, 1/3], not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            // ParseDouble has already refused infinity and NaN; zero is a valid length.
            if (!ParseDouble(v, o.seconds) || o.seconds < 0) {
                error = "--seconds needs a non-negative number, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--until") {
            if (!value(o.until)) return std::nullopt;
            // Checked up front because a misspelt name would match no event, and the run would not
            // stop where it was asked to.
            if (!IsHubEventName(o.until)) {
                error = "--until needs a hub event name, not \"" + EscapedBytes(o.until) +
                        "\"; the names are: " + UntilEventNames();
                return std::nullopt;
            }
        } else if (a == "--prefs") {
            if (!value(o.prefsFile)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return std::nullopt;
        } else if (a == "--trace") {
            if (!value(o.traceFile)) return std::nullopt;
        } else if (a == "--ads") {
            if (!value(v)) return std::nullopt;
            if (!ParseAdsSettings(v, o.ads, error)) return std::nullopt;
        } else if (a == "--set") {
            if (!value(v)) return std::nullopt;
            std::pair<std::string, int32_t> preset;
            if (!ParsePreset(v, preset, error)) return std::nullopt;
            // Presets add up in the order given, while a repeated --scene or --seed keeps the last
            // value.
            o.presets.push_back(std::move(preset));
        } else {
            error = "unknown option \"" + EscapedBytes(a) + "\" (see --help)";
            return std::nullopt;
        }
    }
    // Done after the loop, since --seconds and --dt may come in either order and each may keep its
    // default.
    if (FrameCount(o.seconds, o.dt) < 0) {
        error = "--seconds " + Shortest(o.seconds) + " at --dt " + Shortest(o.dt) + " is " +
                Shortest(o.seconds / o.dt) + " frames; at most " + std::to_string(kMaxFrames) + " fit";
        return std::nullopt;
    }
    return o;
}

}  // namespace dh::sim
