// docs/sim.md and the demo run as shown: every script example, run with the command that follows
// it, ends normally and every touch reaches a control; the --until names listed are the real ones.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "sim_fixture.h"

namespace dh::sim::test {
namespace {

// Pulls runnable examples out of the Markdown text and runs them in-process, so the document fails
// a test when it drifts from the program. ScriptExamples pairs each script with its command, and
// ExpectRunsAsShown runs the pair and inspects the trace; the demo battle goes through the same
// helper. The last test compares the documented names and record types with the text itself.
struct Example {
    std::string script;
    std::vector<std::string> args;  // the command after "duelhall-sim"
};

// Returns the text between the fences, without the fences. A block that is never closed runs to
// the end of the document and ends the search.
std::vector<std::string> CodeBlocks(const std::string& doc, const std::string& language) {
    std::vector<std::string> blocks;
    const std::string open = "```" + language + "\n";
    for (size_t at = doc.find(open); at != std::string::npos; at = doc.find(open, at)) {
        at += open.size();
        const size_t end = doc.find("```", at);
        blocks.push_back(doc.substr(at, end - at));
        at = end;
    }
    return blocks;
}

// Each script example is a ```json block holding a list, followed by a ```sh block that runs it.
std::vector<Example> ScriptExamples(const std::string& doc) {
    std::vector<Example> examples;
    // Neither the script nor the prose between the two blocks may contain a backtick, so inline
    // code in that prose keeps the pair from being found.
    const std::regex pair("```json\n(\\[[^`]*)```[^`]*```sh\n([^`]*)```");
    for (std::sregex_iterator it(doc.begin(), doc.end(), pair), end; it != end; ++it) {
        Example e{(*it)[1], {}};
        // Joins commands continued over several lines with a trailing backslash.
        std::string command = std::regex_replace((*it)[2].str(), std::regex("\\\\\n"), " ");
        std::istringstream words(command);
        bool after = false;
        for (std::string w; words >> w;) {
            if (after) e.args.push_back(w);
            // Set after the push, so the program's own name is left out. "./build/duelhall-sim
            // --scene Gameplay" yields "--scene" and "Gameplay". Words are split at whitespace
            // only, so quotes have no effect.
            after |= w.size() >= 12 && w.compare(w.size() - 12, 12, "duelhall-sim") == 0;
        }
        examples.push_back(std::move(e));
    }
    return examples;
}

void ExpectRunsAsShown(std::vector<std::string> args, const std::string& script) {
    ScratchDir dir;
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        // The script's text is written to a scratch file whatever value the command gave, so
        // "--script demo" also runs from the text passed in.
        if (args[i] == "--script") args[i + 1] = dir.Write("script.json", script);
        if (args[i] == "--trace") args[i + 1] = dir / "trace.jsonl";
    }
    std::ostringstream trace;
    const SimOutcome out = RunSimulation(Parse(args), {&trace});
    ASSERT_EQ(out.status, 0) << out.error;
    // Every tap of the script is in the trace, and each reached a control.
    const std::vector<Json> lines = TraceLines(trace.str());
    ASSERT_FALSE(lines.empty()) << "the run wrote no trace";
    size_t taps = 0, reached = 0;
    for (const Json& step : Json::parse(script))
        if (step.value("action", "") == "tap") ++taps;
    for (const Json& input : RecordsOf(lines, "input")) {
        if (!input.contains("reached")) continue;
        EXPECT_FALSE(input["reached"].is_null()) << input.dump();
        reached += !input["reached"].is_null();
    }
    // At least, not exactly, because presses carry the "reached" field too while only taps are
    // counted from the script.
    EXPECT_GE(reached, taps) << "taps missing from the trace";
}

TEST(DocsExamples, EveryScriptExampleRunsOnTheSceneItNames) {
    const std::string doc = ReadFile(DUELHALL_SOURCE_DIR "/docs/sim.md");
    const auto examples = ScriptExamples(doc);
    ASSERT_GE(examples.size(), 2u) << "the pattern no longer finds the examples";
    for (const Example& e : examples) {
        SCOPED_TRACE(e.script);
        // A failed ASSERT inside the helper leaves only the helper, so the remaining examples
        // still run.
        ExpectRunsAsShown(e.args, e.script);
    }
}

TEST(DocsExamples, TheDemoBattleReachesEveryControlItTaps) {
    ExpectRunsAsShown({"--scene", "Gameplay", "--script", "demo", "--seconds", "12"},
                      ReadFile(DUELHALL_SOURCE_DIR "/assets/sim/demo.json"));
}

TEST(DocsExamples, ListsTheUntilNamesAndEveryTraceTypeItShows) {
    const std::string doc = ReadFile(DUELHALL_SOURCE_DIR "/docs/sim.md");
    // Line breaks become spaces so that the sentence matches wherever the document wraps it.
    std::string flat = std::regex_replace(doc, std::regex("\n"), " ");
    EXPECT_NE(flat.find("Names `--until` accepts (the game hub's events, then the service hub's): " +
                        UntilEventNames() + "."),
              std::string::npos)
        << UntilEventNames();
    for (const std::string& block : CodeBlocks(doc, "json")) {
        // Keeps only blocks that show trace records; script examples start with "[" and are passed
        // over.
        if (block.empty() || block[0] != '{' || block.find("\"type\"") == std::string::npos) continue;
        for (const Json& record : TraceLines(block))
            EXPECT_NE(doc.find("| `" + record["type"].get<std::string>() + "` |"), std::string::npos)
                << record.dump();
    }
}

}  // namespace
}  // namespace dh::sim::test
