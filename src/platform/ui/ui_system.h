#pragma once
// The interface's input dispatcher. Every frame, after the fixed steps (so that a click's effects,
// such as a pause, are not undone by fixed-step code of the same frame), it takes this frame's
// pointer events from the InputSystem and turns them into presses, moves, releases and clicks on
// controls:
// - a pointer goes down on the control under it: the topmost raycast-target graphic of the screen
//   canvases whose raycaster is enabled (higher canvas sorting order first, then later canvases,
//   then later in the tree), and from there the nearest object up that handles pointers;
// - every move while down goes to that control (drags start at once, for the joystick and
//   sliders);
// - on release the control hears the release, and a click when the pointer is over the same
//   control again and never travelled farther than the drag threshold from where it went down
//   (exactly the threshold is still a click).
// Each pointer id is tracked on its own, so a thumb on the joystick does not stop a tap elsewhere.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world_system.h"
#include "platform/input/pointer_event.h"
#include "platform/math/vec.h"

namespace dh {

class Canvas;
class Graphic;
class SceneObject;
class World;

struct UiHit {
    Graphic* graphic = nullptr;      // the topmost raycast-target graphic under the point
    SceneObject* control = nullptr;  // the object that handles pointers for it, if any
};

class UiSystem : public WorldSystem {
  public:
    static constexpr int kDefaultDragThreshold = 10;
    static constexpr size_t kMaxPointers = 10;

    // The world's interface system, added on first use (with its InputSystem before it).
    static UiSystem& Of(World& world);

    // Screen size in pixels; screen canvases scale to it.
    Vec2 screenSize() const { return screen_; }
    void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
    // Whole pixels a press may travel and still be a click; negative values count as 0.
    int dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    void InterfaceEvents(World& world) override;
    void EndFrame(World& world) override;

    void RegisterCanvas(Canvas& canvas);
    // A registered canvas was destroyed: its entry is dropped at the end of the frame.
    void CanvasGone() { canvasGone_ = true; }
    // Registered canvases in creation order (entries may be dead until the end of the frame).
    std::span<const Ref<Canvas>> canvases() const { return canvases_; }

    UiHit HitTest(Vec2 screen) const;
    // The control the pointer is holding down, if any.
    SceneObject* pressedControl(int pointerId) const;

  private:
    struct Press {
        int pointerId = -1;
        ObjectRef target;
        Vec2 pressPosition, lastPosition;
        bool dragging = false;
    };

    void Process(World& world, const PointerEvent& e);
    void Down(const PointerEvent& e);
    void Move(Press& press, const PointerEvent& e);
    void End(World& world, Press& press, const PointerEvent& e);
    Press* Find(int pointerId);
    bool Travelled(const Press& press, Vec2 position) const;

    Vec2 screen_{1920, 1080};
    int dragThreshold_ = kDefaultDragThreshold;
    std::vector<Ref<Canvas>> canvases_;
    bool canvasGone_ = false;  // some entry of canvases_ may be dead
    std::array<Press, kMaxPointers> presses_{};
};

}  // namespace dh
