/*
 * Turns the --ads text into settings for the simulated ad network. ParseAdsSettings cuts the text
 * into pairs from left to right and hands each to ApplyPair, which checks the value and writes it
 * into a working copy. The first bad pair ends the parse with its error text.
 */
#include "sim/ads_option.h"

#include <cmath>

#include "platform/core/float_chars.h"

namespace dh::sim {

namespace {

// Accepts a number only if it uses up the whole text, so "0.5x" fails, and leaves `out` alone on
// failure. NaN needs the isfinite test, because it passes both range comparisons.
bool Number(std::string_view text, float lo, float hi, float& out) {
    float v = 0;
    const auto [end, ec] = FloatFromChars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v) || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// The result indexes SimulatedAdConfig::fillRate, so this order must match that array's.
int KindSlot(std::string_view kind) {
    if (kind == "interstitial") return 0;
    if (kind == "rewarded") return 1;
    if (kind == "app_open") return 2;
    if (kind == "banner") return 3;
    return -1;
}

bool ApplyPair(std::string_view key, std::string_view value, SimulatedAdConfig& c, std::string& error) {
    const std::string pair = std::string(key) + "=" + std::string(value);
    float v = 0;
    if (key == "fill" || key.starts_with("fill.")) {
        if (!Number(value, 0, 1, v)) {
            error = "--ads " + pair + ": a fill rate is a number from 0 to 1";
            return false;
        }
        if (key == "fill") {
            // Overwrites every kind, so order matters: "fill=1,fill.banner=0" silences only
            // banners, while the reverse order leaves all at 1.
            c.fillRate.fill(v);
            return true;
        }
        // Skips the five characters of "fill.", so "fill.rewarded" gives slot 1 and a bare "fill."
        // is refused.
        const int slot = KindSlot(key.substr(5));
        if (slot < 0) {
            error = "--ads " + pair + ": the ad kinds are interstitial, rewarded, app_open and banner";
            return false;
        }
        c.fillRate[static_cast<size_t>(slot)] = v;
        return true;
    }
    if (key == "latency" || key == "init") {
        if (!Number(value, 0, 3600, v)) {
            error = "--ads " + pair + ": seconds from 0 to 3600";
            return false;
        }
        (key == "latency" ? c.loadLatency : c.initLatency) = v;
        return true;
    }
    if (key == "rewarded") {
        if (value == "granted")
            c.rewarded = RewardedOutcome::Granted;
        else if (value == "closed")
            c.rewarded = RewardedOutcome::ClosedEarly;
        else if (value == "failed")
            c.rewarded = RewardedOutcome::DisplayFailed;
        else {
            error = "--ads " + pair + ": a rewarded outcome is granted, closed or failed";
            return false;
        }
        return true;
    }
    if (key == "geo") {
        if (value == "gdpr")
            c.geography = UserGeography::Gdpr;
        else if (value == "other")
            c.geography = UserGeography::Other;
        else if (value == "unknown")
            c.geography = UserGeography::Unknown;
        else {
            error = "--ads " + pair + ": a geography is gdpr, other or unknown";
            return false;
        }
        return true;
    }
    error = "--ads: unknown key \"" + std::string(key) + "\" (fill, fill.KIND, latency, init, rewarded, geo)";
    return false;
}

}  // namespace

bool ParseAdsSettings(std::string_view settings, SimulatedAdConfig& config, std::string& error) {
    // Pairs go into a copy, so a failure halfway leaves `config` as it was.
    SimulatedAdConfig c = config;
    while (!settings.empty()) {
        const size_t comma = settings.find(',');
        const std::string_view item = settings.substr(0, comma);
        // An empty rest ends the loop, so one trailing comma is accepted, but an empty item
        // between two commas is an error.
        settings = comma == std::string_view::npos ? std::string_view{} : settings.substr(comma + 1);
        const size_t eq = item.find('=');
        if (eq == std::string_view::npos || eq == 0) {
            error = "--ads needs KEY=VALUE pairs separated by commas, not \"" + std::string(item) + "\"";
            return false;
        }
        if (!ApplyPair(item.substr(0, eq), item.substr(eq + 1), c, error)) return false;
    }
    config = c;
    return true;
}

}  // namespace dh::sim
