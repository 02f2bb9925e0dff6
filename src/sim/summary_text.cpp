/*
 * Turns the summary JSON of a finished run into a few plain sentences, reading the seed and trace
 * path from the options. Scalars are read with defaults, while lists and nested objects go through
 * one lookup that stands in an empty array for a missing key. Nothing is kept between calls except
 * that constant empty value.
 */
#include <sstream>
#include <string>

#include "sim/simulation.h"

namespace dh::sim {

namespace {

using Json = nlohmann::ordered_json;

// A field, or an empty one when absent (a summary from an older run, a hand-made one).
const Json& Field(const Json& s, const char* key) {
    // Static because a reference to it is returned. Lookups can be chained: find() on an array
    // gives end(), so a missing "battles" makes "won" empty too.
    static const Json kEmpty = Json::array();
    auto it = s.find(key);
    return it == s.end() ? kEmpty : *it;
}

// Exits without a sentence of their own, trace-failed included, print as the exit name and the
// error text.
std::string Why(const Json& s) {
    const std::string exit = s.value("exit", "");
    if (exit == "seconds") return "it ran its full length";
    if (exit == "until") return "the --until event was raised";
    if (exit == "quit") return "the game asked to quit";
    if (exit == "interrupted") return "it was interrupted (" + s.value("signal", "") + ")";
    // script-error, save-failed, asset-error: the message says what went wrong.
    return exit + ": " + s.value("error", "");
}

std::string Levels(const Json& list) {
    if (list.empty()) return "none";
    std::string out = list.size() == 1 ? "level " : "levels ";
    // dump() writes each entry as JSON, so [1, 3] becomes "levels 1, 3".
    for (size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + list[i].dump();
    return out;
}

}  // namespace

// The summary must be an object: value() throws on the null one a refused run returns.
std::string SummaryText(const Json& s, const SimOptions& options) {
    std::ostringstream out;
    out << "Duelhall headless run (seed " << options.seed << "): " << s.value("frames", int64_t{0})
        << " frames, " << s.value("seconds", 0.0) << " s (" << s.value("gameSeconds", 0.0)
        << " s of game time); stopped because " << Why(s) << ".\n";

    out << "Scenes visited:";
    const Json& scenes = Field(s, "scenes");
    if (scenes.empty()) out << " none";
    for (size_t i = 0; i < scenes.size(); ++i) out << (i ? " > " : " ") << scenes[i].get<std::string>();
    out << ".\n";

    out << "Battles won: " << Levels(Field(Field(s, "battles"), "won"))
        << "; lost: " << Levels(Field(Field(s, "battles"), "lost"))
        << ". Waves cleared: " << s.value("wavesCleared", 0)
        << ". Coins banked: " << s.value("coinsBanked", int64_t{0}) << ".\n";

    // Outside a battle the field is null, so this sentence is left out.
    if (const Json& player = Field(s, "player"); player.is_object())
        out << "The player stands at (" << player.value("x", 0.0) << ", " << player.value("z", 0.0)
            << ") with " << player.value("health", 0.0) << " health.\n";

    out << "Saved settings:";
    const Json& prefs = Field(s, "prefs");
    if (prefs.empty()) out << " (none)";
    for (auto it = prefs.begin(); it != prefs.end(); ++it) out << " " << it.key() << "=" << it.value().dump();
    out << "\n";

    if (options.traceFile.empty())
        out << "For every input, event and saved setting, run again with --trace FILE (see docs/sim.md).\n";
    else
        out << "Everything that happened, frame by frame: " << options.traceFile << " (see docs/sim.md).\n";
    return out.str();
}

}  // namespace dh::sim
