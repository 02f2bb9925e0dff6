#include "sim/sim_options.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace dh::sim {

namespace {

bool ParseDouble(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

template <class Int>
bool ParseInt(const std::string& text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

const char* HelpText() {
    return R"(usage: duelhall-sim [options]
Runs the game's real scenes headless, on a fixed clock, and prints one JSON summary line.

  --scene NAME       first scene to load (default "QX_SplashScreen")
  --seed N           seed of the world's random source (default 1)
  --dt SECONDS       real seconds per frame (default 1/60)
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
  --help             this text

Exit status: 0 after a normal run, 1 on bad data (assets, script), 2 on bad usage.
)";
}

std::optional<SimOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
        } else if (a == "--summary") {
            o.summary = true;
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
            if (!ParseDouble(v, o.dt) || o.dt <= 0 || o.dt > 1) {
                error = "--dt needs seconds in (0, 1], not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, o.seconds) || o.seconds < 0) {
                error = "--seconds needs a non-negative number, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--until") {
            if (!value(o.until)) return std::nullopt;
        } else if (a == "--prefs") {
            if (!value(o.prefsFile)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return std::nullopt;
        } else if (a == "--trace") {
            if (!value(o.traceFile)) return std::nullopt;
        } else if (a == "--set") {
            if (!value(v)) return std::nullopt;
            size_t eq = v.rfind('=');
            int32_t n = 0;
            if (eq == std::string::npos || eq == 0 || !ParseInt(v.substr(eq + 1), n)) {
                error = "--set needs KEY=VALUE with a 32-bit integer value, not \"" + v + "\"";
                return std::nullopt;
            }
            o.presets.emplace_back(v.substr(0, eq), n);
        } else {
            error = "unknown option \"" + a + "\" (see --help)";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace dh::sim
