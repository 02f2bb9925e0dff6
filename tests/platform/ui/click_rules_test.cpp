/*
 * Queues pointer events, runs frames, and compares the names in clicks with the buttons that
 * should have reacted. The tests go from a single press and release to overlapping graphics and
 * canvases, then to the listeners behind a button and several pointers at once. Queued events take
 * effect only when a frame runs, so each check follows Frame or Tap. Since clicks keeps growing,
 * it is cleared between the stages of a test.
 */
#include <gtest/gtest.h>

#include "platform/ui/pointer_trigger.h"
#include "platform/ui/text_label.h"
#include "ui_fixture.h"

namespace dh::testing {
namespace {

using Clicks = UiFixture;

// One press at the button's centre, an optional move, and a release, all in one frame.
struct Gesture {
    const char* what;
    Vec2 moveBy;     // where the pointer goes while down
    Vec2 releaseBy;  // where it is let go
    // Whether the gesture should count as a click.
    bool clicks;
};

TEST_F(Clicks, ReleaseOverThePressedButtonWithinTheDragThreshold) {
    MakeButton(canvasObject, "B", {100, 100, 400, 200});
    // Rectangles are x, y, width, height, so the middle is (100 + 400 / 2, 100 + 200 / 2).
    const Vec2 centre{300, 200};
    ASSERT_EQ(ui.dragThreshold(), 10);
    // Travel is the straight distance from the press: (6, 8) is exactly 10 and still clicks, 10.5
    // does not. Having once gone too far counts even if the pointer returns, as the 30 pixel case
    // shows. In the last case the release itself lands at x = 600, outside the button, which ends
    // at 500.
    for (const Gesture& g : {
             Gesture{"tap", {0, 0}, {0, 0}, true},
             Gesture{"wobble back", {9, 0}, {0, 0}, true},
             Gesture{"exactly at the threshold", {6, 8}, {6, 8}, true},
             Gesture{"just past the threshold", {10.5f, 0}, {10.5f, 0}, false},
             Gesture{"dragged away and back", {0, 30}, {0, 0}, false},
             Gesture{"released elsewhere on the screen", {0, 0}, {300, 0}, false},
         }) {
        clicks.clear();
        input.QueuePointerDown(0, centre);
        input.QueuePointerMove(0, centre + g.moveBy);
        input.QueuePointerUp(0, centre + g.releaseBy);
        Frame();
        EXPECT_EQ(clicks.size(), g.clicks ? 1u : 0u) << g.what;
    }
    clicks.clear();
    ui.SetDragThreshold(0);
    input.QueuePointerDown(0, centre);
    input.QueuePointerUp(0, centre + Vec2{1, 0});
    Frame();
    EXPECT_TRUE(clicks.empty()) << "with a threshold of 0 any travel is a drag";
}

TEST_F(Clicks, PressAndReleaseMayComeInDifferentFrames) {
    MakeButton(canvasObject, "B", {100, 100, 400, 200});
    input.QueuePointerDown(0, {300, 200});
    Frame();
    // The press is remembered between frames, both by the UI under the pointer's id and by the
    // button itself.
    EXPECT_EQ(ui.pressedControl(0), world.FindObject("Canvas/B"));
    EXPECT_TRUE(world.FindObject("Canvas/B")->GetComponent<Button>()->pressed());
    input.QueuePointerUp(0, {301, 200});
    Frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
    EXPECT_EQ(ui.pressedControl(0), nullptr);
}

TEST_F(Clicks, SwitchedOffRaycasterOrInteractableIgnoresTouches) {
    Button& low = MakeButton(canvasObject, "Low", {0, 0, 400, 400});
    SceneObject& overlay = MakeCanvas("Overlay", 1);
    // Covers the same area as Low, so the name in clicks tells which canvas took the touch.
    Button& high = MakeButton(overlay, "High", {0, 0, 400, 400});

    Tap({200, 200});
    EXPECT_EQ(clicks, (std::vector<std::string>{"High"})) << "the higher canvas wins";

    clicks.clear();
    overlay.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    Tap({200, 200});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Low"})) << "touches pass through a canvas without raycaster";

    clicks.clear();
    overlay.GetComponent<GraphicRaycaster>()->SetEnabled(true);
    high.interactable = false;
    Tap({200, 200});
    EXPECT_TRUE(clicks.empty()) << "a non-interactable button still catches the touch but does not click";

    clicks.clear();
    // Hiding High lets the touch through to Low, which is now the one that refuses it.
    high.gameObject().SetActive(false);
    low.interactable = false;
    Tap({200, 200});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Clicks, TopmostGraphicDecidesAndLabelsCountAsTheirButton) {
    MakeButton(canvasObject, "Early", {0, 0, 400, 400});
    // Early spans x 0 to 400 and Later 200 to 600, so x = 100 hits Early alone and x = 300 hits
    // both.
    MakeButton(canvasObject, "Later", {200, 0, 400, 400});
    SceneObject& label = world.CreateObject("Label", world.FindObject("Canvas/Early"));
    // The label fills its button and lies above it, so a tap on Early meets the label first and
    // must be passed up to the parent button.
    label.AddComponent<RectTransform>().Stretch();
    label.AddComponent<TextLabel>().text = "Play";

    Tap({100, 100});
    Tap({300, 100});  // both overlap here; the later sibling lies on top
    EXPECT_EQ(clicks, (std::vector<std::string>{"Early", "Later"}));

    clicks.clear();
    MakeImage(canvasObject, "Blocker", {0, 0, 1920, 1080});
    Tap({100, 100});
    EXPECT_TRUE(clicks.empty()) << "a plain image on top swallows the touch";
    // The image stays in place and drawn, but the search for a touched graphic now skips it.
    world.FindObject("Canvas/Blocker")->GetComponent<Image>()->raycastTarget = false;
    Tap({100, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Early"}));
}

TEST_F(Clicks, ListenersRunInOrderAndCanBeReplacedDuringAClick) {
    Button& b = MakeButton(canvasObject, "B", {0, 0, 100, 100});
    std::vector<int> order;
    // Clears what the fixture attached, leaving just the listeners under test.
    b.onClick.RemoveAllListeners();
    b.onClick.AddListener([&] { order.push_back(1); });
    b.onClick.AddListener([&] {
        order.push_back(2);
        // Removes the listener that is running, which then still uses its captures, so the event
        // has to keep it alive until it returns. Listener 3 is dropped before its turn, and 9
        // waits for the next click.
        b.onClick.RemoveAllListeners();  // as a shop re-binding its buy button does
        b.onClick.AddListener([&] { order.push_back(9); });
    });
    b.onClick.AddListener([&] { order.push_back(3); });
    Tap({50, 50});
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Tap({50, 50});
    EXPECT_EQ(order, (std::vector<int>{1, 2, 9}));
}

TEST_F(Clicks, ComponentListenerOfADestroyedComponentIsSkipped) {
    struct Target : Component {
        // Points at a local of the test, so the count can be read after the component is gone.
        int* hits = nullptr;
        void Hit() { ++*hits; }
    };
    Button& b = MakeButton(canvasObject, "B", {0, 0, 100, 100});
    int aliveHits = 0, doomedHits = 0;
    auto& alive = world.CreateObject("A").AddComponent<Target>();
    auto& doomed = world.CreateObject("D").AddComponent<Target>();
    alive.hits = &aliveHits;
    doomed.hits = &doomedHits;
    // Registered first, so the test also shows that skipping a dead target does not stop the
    // listeners after it.
    b.onClick.AddListener(&doomed, &Target::Hit);
    b.onClick.AddListener(&alive, &Target::Hit);
    world.Destroy(doomed.gameObject());
    Tap({50, 50});
    EXPECT_EQ(aliveHits, 1);
    EXPECT_EQ(doomedHits, 0);
}

TEST_F(Clicks, EachPointerIsTrackedOnItsOwn) {
    MakeButton(canvasObject, "Left", {0, 0, 400, 400});
    MakeButton(canvasObject, "Right", {1000, 0, 400, 400});
    // Pointer 1 is still down when pointer 0 clicks, and its own later release must yield its own
    // click.
    input.QueuePointerDown(1, {200, 200});  // held across the other finger's tap
    input.QueuePointerDown(0, {1200, 200});
    input.QueuePointerUp(0, {1200, 200});
    Frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right"}));
    input.QueuePointerUp(1, {200, 200});
    Frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left"}));
}

TEST_F(Clicks, PressAndReleaseReachATriggerBesideTheButtonEvenWhenDragged) {
    Button& defence = MakeButton(canvasObject, "Defence", {0, 0, 200, 200});
    auto& trigger = defence.gameObject().AddComponent<PointerTrigger>();
    std::vector<std::string> heard;
    trigger.onPointerDown.AddListener([&] { heard.push_back("down"); });
    trigger.onPointerUp.AddListener([&] { heard.push_back("up"); });
    input.QueuePointerDown(0, {100, 100});
    Frame();
    input.QueuePointerMove(0, {150, 100});
    // 50 pixels of travel and a release outside the 200 pixel square rule out a click, but the
    // trigger still hears the release, because it goes to the control that was pressed.
    input.QueuePointerUp(0, {400, 400});
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace dh::testing
