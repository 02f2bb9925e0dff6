#pragma once
// Scripted inputs for the simulator: a JSON list of {"t": seconds, "action": ...} entries, applied
// at the first frame that starts at or after t (seconds of unscaled run time).

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dh::sim {

enum class ActionKind { Joystick, Key, AppPause, AppResume, Tap, Press, Release, Drag, Slider, Debug };

struct ScriptAction {
    double t = 0;
    ActionKind kind = ActionKind::Key;
    std::string name;    // the action word as written ("joystick", "tap", ...)
    int line = 0;        // line of the entry in the script file
    float x = 0, y = 0;  // joystick deflection, or drag offset in pixels
    float seconds = 0;   // drag length
    float value = 0;     // slider: the value to set, in the slider's own range
    std::string key;     // key name
    std::string target;  // control name path or short name
    // debug: kill one enemy by roster index, or all of them
    bool killAll = false;
    int killIndex = -1;
};

// "<file>: line N: <what is wrong>", naming the offending word.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parses a whole script; `file` names it in errors. Entries come back ordered by t (stable).
std::vector<ScriptAction> ParseScript(const std::string& text, const std::string& file);
std::vector<ScriptAction> LoadScript(const std::string& path);

}  // namespace dh::sim
