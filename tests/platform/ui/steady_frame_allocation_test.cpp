// Counts heap allocations while frames run: an idle frame, and frames in which fingers press,
// drag and release controls, must not allocate once the interface has settled.

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "platform/ui/joystick.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_draw_list.h"
#include "ui_fixture.h"

namespace dh::testing {
namespace {

struct Counter : Component {
    int clicks = 0;
    void Click() { ++clicks; }
};

struct SteadyFrames : UiFixture {
    UiDrawList drawList;
    void RenderedFrame() {
        Frame();
        drawList.Build(ui);
    }
    long AllocationsDuring(const std::function<void()>& run) {
        AllocationCounter counter;
        run();
        return counter.count();
    }
};

TEST_F(SteadyFrames, PointerFramesAllocateNothing) {
    auto& counter = world.CreateObject("Counter").AddComponent<Counter>();
    for (int i = 0; i < 12; ++i) {
        Button& b = MakeButton(canvasObject, "B" + std::to_string(i),
                               {static_cast<float>(i) * 150.0f, 800, 140, 100});
        b.onClick.RemoveAllListeners();
        b.onClick.AddListener(&counter, &Counter::Click);
        SceneObject& label = world.CreateObject("Label", &b.gameObject());
        label.AddComponent<RectTransform>().Stretch();
        label.AddComponent<TextLabel>().text = "Button label long enough to live on the heap";
    }
    // A floating stick: its base follows the press and its knob is kept inside the base.
    SceneObject& stickObject = MakeImage(canvasObject, "Stick", {100, 100, 300, 300});
    Joystick& stick = stickObject.AddComponent<Joystick>();
    stick.mode = JoystickMode::Floating;
    SceneObject& base = MakeImage(stickObject, "Base", {50, 50, 200, 200});
    stick.background = base.GetComponent<RectTransform>();
    SceneObject& knob = world.CreateObject("Knob", &base);
    stick.handle = &knob.AddComponent<RectTransform>();

    auto gestures = [&] {
        input.QueuePointerDown(1, {250, 250});
        RenderedFrame();
        input.QueuePointerMove(1, {300, 260});
        input.QueuePointerDown(0, {70, 850});
        RenderedFrame();
        input.QueuePointerUp(0, {70, 850});
        input.QueuePointerMove(1, {500, 400});
        RenderedFrame();
        input.QueuePointerUp(1, {500, 400});
        RenderedFrame();
    };
    gestures();  // warm up: lists reach their working size
    for (int i = 0; i < 3; ++i) RenderedFrame();

    EXPECT_EQ(AllocationsDuring([&] {
                  for (int i = 0; i < 10; ++i) RenderedFrame();
              }),
              0);
    EXPECT_EQ(AllocationsDuring(gestures), 0);
    EXPECT_EQ(counter.clicks, 2);
    EXPECT_GT(drawList.items().size(), 20u);
}

}  // namespace
}  // namespace dh::testing
