/*
 * Reads a script file into a list of checked actions sorted by time, or throws a ScriptError that
 * names the file. LoadScript reads the text and hands it to ParseScript, which parses the JSON,
 * finds the line each entry starts on with a second scan of the same text, and has ParseEntry turn
 * each entry into an action. What can be judged from the text alone, such as key names and number
 * ranges, is checked here; whether a target exists is left until the action runs.
 */
#include "sim/script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/input/key.h"
#include "platform/prefs/durable_file.h"

namespace dh::sim {

namespace {

using Json = nlohmann::json;

// Line numbers of the top-level entries of a JSON array, found by a light scan that honours
// strings, so each entry can be named by the line it starts on.
std::vector<int> EntryLines(const std::string& text) {
    std::vector<int> lines;
    int line = 1, depth = 0;
    bool inString = false, escaped = false, expectEntry = false;
    for (char c : text) {
        if (c == '\n') ++line;
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        // This test comes before the bracket handling below: an entry's own '{' has to be seen
        // while depth is still 1. The ']' exception keeps an empty list from yielding a line.
        if (depth == 1 && expectEntry && !space && c != ']') {
            lines.push_back(line);
            expectEntry = false;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth == 1) expectEntry = true;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectEntry = true;
        }
    }
    return lines;
}

int LineOfOffset(const std::string& text, size_t offset) {
    return 1 + static_cast<int>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size())),
                   '\n'));
}

// The token the parser stopped on: it ends at `end` (the parser's byte count).
std::string OffendingToken(const std::string& text, size_t end) {
    end = std::min(end, text.size());
    if (end == 0) return "the start";
    size_t begin = end - 1;
    // A string is walked back from its closing quote to the quote before it; a bare word back over
    // letters, digits, dots and minus signs, so that -1.5x comes out whole.
    if (text[begin] == '"') {
        while (begin > 0 && text[begin - 1] != '"') --begin;
        if (begin > 0) --begin;
    } else {
        while (begin > 0 && (std::isalnum(static_cast<unsigned char>(text[begin - 1])) ||
                             text[begin - 1] == '.' || text[begin - 1] == '-'))
            --begin;
    }
    std::string token = text.substr(begin, end - begin);
    if (token.empty() || std::isspace(static_cast<unsigned char>(token[0]))) return "the end of the file";
    return token[0] == '"' ? token : "\"" + token + "\"";
}

// ": unexpected string literal; expected '}'" from the parser's message.
std::string ParserReason(const std::string& what) {
    size_t dash = what.find(" - ");
    return dash == std::string::npos ? std::string() : ": " + what.substr(dash + 3);
}

// Field access for one entry, with failures reported against that entry's line. It only borrows
// the file name and the JSON, so both must outlive it.
struct EntryParser {
    const std::string& file;
    int line;
    const Json& entry;

    [[noreturn]] void Fail(const std::string& what) const {
        throw ScriptError(file + ": line " + std::to_string(line) + ": " + what);
    }
    double Number(const char* field, bool required = true, double fallback = 0) const {
        auto it = entry.find(field);
        if (it == entry.end()) {
            if (required) Fail(std::string("missing \"") + field + "\"");
            return fallback;
        }
        if (!it->is_number()) Fail(std::string("\"") + field + "\" must be a number, not " + it->dump());
        return it->get<double>();
    }
    std::string Text(const char* field) const {
        auto it = entry.find(field);
        if (it == entry.end()) Fail(std::string("missing \"") + field + "\"");
        if (!it->is_string() || it->get<std::string>().empty())
            Fail(std::string("\"") + field + "\" must be a non-empty string, not " + it->dump());
        return it->get<std::string>();
    }
    // A float field: a double that does not fit would turn into infinity and poison the drag.
    float Float(const char* field, bool required = true, double fallback = 0) const {
        // Indexing a const JSON object needs a key that exists. The message below keeps to that as
        // long as the fallback itself fits a float, since only a value read from the field can
        // then be out of range.
        double v = Number(field, required, fallback);
        if (!(std::fabs(v) <= std::numeric_limits<float>::max()))
            Fail(std::string("\"") + field + "\" is out of range, not " + entry[field].dump());
        return static_cast<float>(v);
    }
    float Axis(const char* field) const {
        double v = Number(field);
        if (v < -1 || v > 1)
            Fail(std::string("\"") + field + "\" must be in -1..1, not " + entry[field].dump());
        return static_cast<float>(v);
    }
};

ScriptAction ParseEntry(const Json& entry, const std::string& file, int line) {
    EntryParser p{file, line, entry};
    // Tested before any field is read: looking up a field in a number or a list finds nothing, and
    // the message would be about a missing "t" instead.
    if (!entry.is_object())
        p.Fail("an entry must be an object like {\"t\": 1.0, \"action\": \"key\"}, not " + entry.dump());
    ScriptAction a;
    a.line = line;
    a.t = p.Number("t");
    if (a.t < 0) p.Fail("\"t\" must not be negative, not " + entry["t"].dump());
    a.name = p.Text("action");
    const std::string& w = a.name;
    if (w == "joystick") {
        a.kind = ActionKind::Joystick;
        a.x = p.Axis("x");
        a.y = p.Axis("y");
    } else if (w == "key") {
        a.kind = ActionKind::Key;
        a.key = p.Text("key");
        // ScriptPlayer dereferences the result of KeyFromName without a test, so a name it does
        // not know must be stopped here.
        if (!KeyFromName(a.key)) p.Fail("unknown key \"" + a.key + "\"");
    } else if (w == "app-pause") {
        a.kind = ActionKind::AppPause;
    } else if (w == "app-resume") {
        a.kind = ActionKind::AppResume;
    } else if (w == "tap" || w == "press" || w == "release") {
        a.kind = w == "tap" ? ActionKind::Tap : w == "press" ? ActionKind::Press : ActionKind::Release;
        a.target = p.Text("target");
    } else if (w == "drag") {
        a.kind = ActionKind::Drag;
        a.target = p.Text("target");
        a.x = p.Float("x");
        a.y = p.Float("y");
        // Zero is allowed and makes the drag cover its whole offset in one step.
        a.seconds = p.Float("seconds", false, 0.2);
        if (a.seconds < 0) p.Fail("\"seconds\" must not be negative");
    } else if (w == "slider") {
        a.kind = ActionKind::Slider;
        a.target = p.Text("target");
        a.value = p.Float("value");
    } else if (w == "debug") {
        a.kind = ActionKind::Debug;
        // An index is compared as int64_t, and the upper bound keeps the narrowing to int
        // lossless. A number written 2.0 is refused, being a float to the parser. Whether the
        // roster has an enemy at that index is only known when the action runs.
        auto it = entry.find("kill");
        if (it == entry.end()) p.Fail("missing \"kill\" (\"all\" or a roster index)");
        if (it->is_string() && it->get<std::string>() == "all") {
            a.killAll = true;
        } else if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() < 1'000'000) {
            a.killIndex = it->get<int>();
        } else {
            p.Fail("\"kill\" must be \"all\" or a roster index, not " + it->dump());
        }
    } else {
        p.Fail("unknown action \"" + w + "\"");
    }
    return a;
}

}  // namespace

std::vector<ScriptAction> ParseScript(const std::string& text, const std::string& file) {
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw ScriptError(file + ": line " + std::to_string(LineOfOffset(text, e.byte)) +
                          ": not valid JSON at " + OffendingToken(text, e.byte) + ParserReason(e.what()));
    } catch (const Json::out_of_range& e) {
        // A number beyond double range (1e400): the parser names the number but not where it is.
        const std::string what = e.what();
        // With fewer than two quotes in the message the two positions are equal and the general
        // wording is used.
        const size_t open = what.find('\''), close = what.rfind('\'');
        const std::string token =
            open < close ? what.substr(open + 1, close - open - 1) : std::string("a number");
        const size_t at = text.find(token);
        throw ScriptError(file + ": line " +
                          std::to_string(at == std::string::npos ? 1 : LineOfOffset(text, at)) +
                          ": not valid JSON at \"" + token + "\": number beyond double range");
    }
    if (!doc.is_array()) throw ScriptError(file + ": line 1: a script must be a JSON list of entries");
    std::vector<int> lines = EntryLines(text);
    std::vector<ScriptAction> actions;
    for (size_t i = 0; i < doc.size(); ++i) {
        int line = i < lines.size() ? lines[i] : 0;
        actions.push_back(ParseEntry(doc[i], file, line));
    }
    // Entries with equal t keep their file order, so a press written above a release at the same
    // time still comes first. Each action already carries its line, so sorting does not disturb
    // later error messages.
    std::stable_sort(actions.begin(), actions.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
    return actions;
}

std::vector<ScriptAction> LoadScript(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw ScriptError(path + ": is a folder, not a script file");
    FileReadResult file = ReadWholeFile(path);
    if (file.status == FileReadResult::Status::Missing)
        throw ScriptError(path + ": could not be read: " + std::generic_category().message(ENOENT));
    // On failure content holds the reason instead of the file's text.
    if (file.status == FileReadResult::Status::Failed)
        throw ScriptError(path + ": could not be read: " + file.content);
    return ParseScript(file.content, path);
}

}  // namespace dh::sim
