/*
 * Checks how an animator calls out to game code while it plays: clip events go by name to the
 * components on its object, and state callbacks run on enter, update and exit. A test builds an
 * animator from a JSON graph, attaches receivers or handlers that write to the fixture's journal,
 * steps frames, and compares the journal with the expected order. Events and handlers may also
 * change what is playing, by switching state, destroying the object, setting a parameter or
 * replacing the graph, and the tests pin down what still runs after that.
 */
#include <string>
#include <vector>

#include "anim_fixture.h"

namespace dh::testing {
namespace {

using AnimatorEventTest = AnimFixture;

// Loop lists its events out of time order, so a journal in time order shows that the position in
// the list does not decide. Once has its events at the very start and the very end, the two edges
// a step could miss.
constexpr std::string_view kClips = R"({
  "layers": [{"name": "Base", "defaultState": "Loop", "states": {
    "Loop": {"length": 1, "loop": true,
             "events": [{"at": 0.75, "call": "Pong"}, {"at": 0.25, "call": "Ping"}, {"at": 0.5, "call": "Nobody"}]},
    "Once": {"length": 1, "events": [{"at": 0, "call": "Ping"}, {"at": 1, "call": "Pong"}]}}}]})";

std::vector<std::string> Repeat(const std::vector<std::string>& pattern, int times) {
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), pattern.begin(), pattern.end());
    return out;
}

TEST_F(AnimatorEventTest, EventsFireOncePerPassOnEveryComponentThatAnswers) {
    Animator& a = Make(kClips);
    a.gameObject().AddComponent<Receiver>(journal, "first");
    a.gameObject().AddComponent<Receiver>(journal, "second");

    // 16 steps of 0.125 are 2 seconds, two passes of a one-second clip. An event reaches both
    // receivers, in the order they were added, before the next event fires. "Nobody" is passed
    // twice but logged once.
    Frames(16, 0.125f);  // two passes
    EXPECT_EQ(journal, Repeat({"first.Ping", "second.Ping", "first.Pong", "second.Pong"}, 2));
    EXPECT_EQ(LogLinesContaining("no component answers animation event \"Nobody\""), 1) << "warned once";
}

TEST_F(AnimatorEventTest, ALongStepFiresEveryEventItPassesInOrder) {
    struct Case {
        const char* state;
        float speed;
        int frames;
        std::vector<std::string> expected;
        float normalizedTime;
    };
    // A step covers speed times 0.25 seconds. At speed 10 that is 2.5 seconds, so Loop passes Ping
    // at 0.25, 1.25 and 2.25 and Pong at 0.75 and 1.75. Normalized time goes on growing past the
    // end of Once: three such steps give 7.5.
    const Case cases[] = {
        // 2.5 passes of the loop in one step.
        {"Loop", 10, 1, {"r.Ping", "r.Pong", "r.Ping", "r.Pong", "r.Ping"}, 2.5f},
        // Past the end of a state that does not loop: its events fire once, then never again.
        {"Once", 10, 3, {"r.Ping", "r.Pong"}, 7.5f},
        {"Once", 1, 8, {"r.Ping", "r.Pong"}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at speed " + std::to_string(c.speed));
        journal.clear();
        Animator& a = Make(kClips);
        a.gameObject().AddComponent<Receiver>(journal, "r");
        a.Play(c.state);
        a.SetSpeed(c.speed);
        Frames(c.frames, 0.25f);
        EXPECT_EQ(journal, c.expected);
        EXPECT_FLOAT_EQ(a.NormalizedTime(0), c.normalizedTime);
        // Takes this round's object out of play, because its receiver writes to the same journal
        // as the next round's.
        a.gameObject().SetActive(false);
    }
}

TEST_F(AnimatorEventTest, PlayingFromAPointSkipsTheEventsBeforeIt) {
    Animator& a = Make(kClips);
    a.gameObject().AddComponent<Receiver>(journal, "r");
    // Starts at 0.5 and runs one second to 1.5, so it meets Pong at 0.75 and then Ping at 1.25, in
    // the second pass. The first pass's Ping at 0.25 lies before the start and stays silent.
    a.Play("Loop", 0, 0.5f);
    Frames(4, 0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Pong", "r.Ping"}));
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 1.5f);
}

// Its "Ping" switches the animator to another state; its "Pong" destroys the object.
class Switcher : public Component {
  public:
    void Ping() { gameObject().GetComponent<Animator>()->Play("Once", 0, 0.5f); }
    void Pong() { world().Destroy(gameObject()); }
    const OperationTable* Operations() const override {
        // Maps the names used in the clips to the methods. It is static so that the returned
        // pointer stays valid after the call.
        static const OperationTable table{{"Ping", Op<&Switcher::Ping>}, {"Pong", Op<&Switcher::Pong>}};
        return &table;
    }
};

TEST_F(AnimatorEventTest, AnEventThatLeavesTheStateOrDestroysTheObjectEndsTheStep) {
    Animator& a = Make(kClips);
    a.gameObject().AddComponent<Receiver>(journal, "early");
    a.gameObject().AddComponent<Switcher>();
    a.gameObject().AddComponent<Receiver>(journal, "late");
    // A plain reference could not be tested once the object is freed; this one turns false, which
    // the last check relies on.
    ObjectRef object(&a.gameObject());
    // One frame now covers 2.5 seconds, so without the switch Loop would go on to fire Pong and
    // further Pings in the same step.
    a.SetSpeed(10);
    // Loop's Ping switches to Once halfway: every component still hears that Ping, but the rest of
    // Loop's pass is dropped.
    Frames(1, 0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"early.Ping", "late.Ping"}));
    EXPECT_TRUE(a.IsInState(0, "Once"));
    // Still exactly where Play put it: the remainder of the long step is not spent in the new
    // state.
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 0.5f);
    // Once's Pong destroys the object: the components after the destroyer are gone with it.
    Frames(1, 0.25f);
    // Starting from 0.5, Once passes only its Pong at 1. The receiver added before the switcher
    // hears it, the one added after does not.
    EXPECT_EQ(journal, (std::vector<std::string>{"early.Ping", "late.Ping", "early.Pong"}));
    EXPECT_FALSE(object) << "freed at the end of that frame";
}

using AnimatorCallbackTest = AnimFixture;

TEST_F(AnimatorCallbackTest, CallbacksRunEnterUpdatesThenExitAcrossATransition) {
    Animator& a = Make(R"({
      "layers": [{"name": "Base", "defaultState": "A", "states": {
        "A": {"length": 0.5, "callbacks": ["Track"], "transitions": [{"to": "B", "exitTime": 1}]},
        "B": {"length": 1, "loop": true, "callbacks": ["Track", "Owned"]}}}]})");
    auto note = [this](const char* phase) {
        // Copies the state name and numbers into a string at once, so the journal does not depend
        // on the context after the handler returns.
        return [this, phase](const Animator::StateContext& s) {
            journal.push_back(std::string(phase) + " " + std::string(s.state) + " " +
                              std::to_string(s.normalizedTime) + " dt=" + std::to_string(s.deltaTime));
        };
    };
    a.AddStateCallback("Track", {.enter = note("enter"), .update = note("update"), .exit = note("exit")});
    // A handler whose owner is gone is skipped.
    Component& owner = world.CreateObject("Owner").AddComponent<Receiver>(journal, "owner");
    a.AddStateCallback("Owned", {.enter = note("owned")}, &owner);
    // Destroyed before the first frame, so the owner is gone by the time B is entered, and no
    // "owned" line may appear below.
    world.Destroy(owner.gameObject());

    Frames(3, 0.25f);
    // A lasts 0.5 seconds, so a frame of 0.25 moves it by half its length and it reaches its exit
    // time of 1 after two frames. Enter and exit carry a delta of 0; only updates carry the
    // frame's time, so summing deltas in updates counts no time twice.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "enter A 0.000000 dt=0.000000",
                           "update A 0.500000 dt=0.250000",
                           "update A 1.000000 dt=0.250000",
                           "exit A 1.000000 dt=0.000000",
                           "enter B 0.000000 dt=0.000000",
                           "update B 0.250000 dt=0.250000",
                       }));
}

TEST_F(AnimatorCallbackTest, AnUpdateCallbackCanEndTheStateItRunsIn) {
    // The pattern of a callback that gives up on a state once it has run its length and a margin.
    Animator& a = Make(R"({
      "parameters": {"Attack": "int"},
      "layers": [{"name": "Base", "defaultState": "Idle", "states": {
        "Idle": {"length": 1, "loop": true, "transitions": [{"to": "Swing", "when": ["Attack == 1"]}]},
        "Swing": {"length": 0.5, "callbacks": ["GiveUp"], "transitions": [{"to": "Idle", "when": ["Attack == 0"]}]}}}]})");
    float inState = 0;
    // Resets the sum on entry, so a later visit to the state would start counting from zero.
    a.AddStateCallback("GiveUp", {.enter = [&](const Animator::StateContext&) { inState = 0; },
                                  .update =
                                      [&](const Animator::StateContext& s) {
                                          inState += s.deltaTime;
                                          // The limit is the length of 0.5 plus a margin of 0.5,
                                          // so 1 second. Setting the parameter does not leave the
                                          // state by itself; it makes the transition to Idle true.
                                          if (inState >= s.length + 0.5f) s.animator.SetInteger("Attack", 0);
                                      }});
    a.SetInteger("Attack", 1);
    Frames(1, 0.25f);
    ASSERT_TRUE(a.IsInState(0, "Swing"));
    // Three updates add up to 0.75, short of the limit. The fourth reaches 1.0, and Idle is
    // expected after that same frame, so transitions are tested after the update callback has run.
    Frames(3, 0.25f);
    EXPECT_TRUE(a.IsInState(0, "Swing"));
    Frames(1, 0.25f);
    EXPECT_TRUE(a.IsInState(0, "Idle"));
}

TEST_F(AnimatorCallbackTest, AHandlerThatSwapsTheGraphStillReadsWhatItWasToldAndTheNewGraphPlaysNext) {
    Animator& a = Make(R"({
      "layers": [{"name": "Base", "defaultState": "Old", "states": {
        "Old": {"length": 1, "loop": true, "callbacks": ["Swap"]}}}]})");
    // The animator holds the only reference to the graph it started with.
    a.AddStateCallback("Swap", {.update = [this](const Animator::StateContext& s) {
                           // This graph is replaced before it can play. Its state also lists the
                           // Swap callback, so if it did play, the journal would gain a "New"
                           // entry.
                           s.animator.SetGraph(Graph(R"({
                                      "layers": [{"name": "Base", "defaultState": "New", "states": {
                                        "New": {"length": 1, "loop": true, "callbacks": ["Swap"]}}}]})"));
                           s.animator.SetGraph(Graph(R"({
                                      "layers": [{"name": "Base", "defaultState": "Newer", "states": {
                                        "Newer": {"length": 1, "loop": true}}}]})"));
                           // Read after both swaps on purpose: the state name in the context must
                           // outlive the graph it came from.
                           journal.push_back(std::string(s.state));
                       }});
    Frames(1, 0.25f);
    // A second frame gives a wrongly kept graph the chance to call the handler again; Newer lists
    // no callback, so the journal must stay at one entry.
    Frames(1, 0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Old"}));
    EXPECT_TRUE(a.IsInState(0, "Newer"));
}

}  // namespace
}  // namespace dh::testing
