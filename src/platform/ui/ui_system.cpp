/*
 * Turns pointer events into handler calls on the control each press began on. InterfaceEvents
 * passes them to Process, which picks Down, Move or End by phase. These three share a fixed array
 * of press slots, where pointerId -1 marks a free one: Down fills a slot with the control HitTest
 * found, Move updates it, End empties it. A press keeps its first control wherever the pointer
 * goes, held through a reference that is checked before use because handlers may destroy objects.
 * Canvases register in creation order, which HitTest uses to break ties.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <tuple>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_tree.h"

namespace dh {
namespace {

bool HandlesPointers(const SceneObject& o) {
    for (const auto& c : o.components())
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) return true;
    return false;
}

// Calls fn on the object's pointer handlers. Index loop: a handler may add components.
template <class Fn>
void ForEachHandler(SceneObject& o, bool onlyEnabled, Fn&& fn) {
    const auto& components = o.components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        // Dead components are skipped in both modes; onlyEnabled decides just whether switched-off
        // ones are skipped too.
        if (!c->IsAlive() || (onlyEnabled && !c->isActiveAndEnabled())) continue;
        if (auto* h = dynamic_cast<PointerHandler*>(c)) fn(*h);
    }
}

}  // namespace

UiSystem& UiSystem::Of(World& world) {
    if (auto* s = world.GetSystem<UiSystem>()) return *s;
    InputSystem::Of(world);
    return world.AddSystem<UiSystem>();
}

void UiSystem::RegisterCanvas(Canvas& canvas) {
    Ref<Canvas> ref(&canvas);
    // A canvas registered again keeps its first position, since the index serves as creation order
    // in HitTest.
    if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end()) canvases_.push_back(ref);
}

void UiSystem::EndFrame(World&) {
    // Most frames destroy no canvas: the list is not walked for nothing.
    if (!canvasGone_) return;
    canvasGone_ = false;
    // erase_if keeps the survivors in order, so which canvas lies on top does not change.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
}

UiHit UiSystem::HitTest(Vec2 screen) const {
    // Topmost = largest (sorting order, canvas creation order, tree order).
    UiHit hit;
    // Means nothing until a graphic is found, hence the null check below: a canvas with sorting
    // order -5 gives a key below this zeroed one and must still be able to win.
    std::tuple<int, size_t, size_t> best{};
    for (size_t i = 0; i < canvases_.size(); ++i) {
        const Canvas* canvas = canvases_[i].Get();
        // Nested canvases are skipped because the walk from their root already visits their
        // graphics, which therefore sort by the root's sortingOrder.
        if (!canvas || !canvas->isScreenSpace() || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas())
            continue;
        size_t order = 0;
        VisitCanvasGraphics(*canvas, screen_, [&](Graphic& g, const UiPlacement& p, bool raycastable) {
            ++order;
            if (!raycastable || !g.raycastTarget || !p.SurfaceRect().Contains(screen)) return;
            // Compared left to right: (1, 0, 2) beats (0, 3, 40) by sorting order, and (0, 3, 5)
            // beats (0, 3, 4) by being later in the tree.
            std::tuple<int, size_t, size_t> key{canvas->sortingOrder, i, order};
            if (hit.graphic == nullptr || key > best) {
                hit.graphic = &g;
                best = key;
            }
        });
    }
    // The search climbs from the topmost graphic alone. If no ancestor handles pointers, control
    // stays null and the graphic still blocks whatever lies beneath it.
    for (SceneObject* o = hit.graphic ? &hit.graphic->gameObject() : nullptr; o; o = o->parent())
        if (HandlesPointers(*o)) {
            hit.control = o;
            break;
        }
    return hit;
}

SceneObject* UiSystem::pressedControl(int pointerId) const {
    for (const Press& p : presses_)
        if (p.pointerId == pointerId && pointerId >= 0) return p.target.Get();
    return nullptr;
}

// Find(-1) gives the first free slot, which is how Down gets one.
UiSystem::Press* UiSystem::Find(int pointerId) {
    for (Press& p : presses_)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

bool UiSystem::Travelled(const Press& press, Vec2 position) const {
    const Vec2 d = position - press.pressPosition;
    const auto t = static_cast<float>(dragThreshold_);
    // Squared lengths avoid a root. With a threshold of 10, a travel of (6, 8) gives 100 > 100,
    // still a click; (8, 7) gives 113, a drag.
    return d.x * d.x + d.y * d.y > t * t;
}

void UiSystem::InterfaceEvents(World& world) {
    InputSystem& input = InputSystem::Of(world);
    input.BeginFrame(world);
    for (const PointerEvent& e : input.state().pointerEvents()) Process(world, e);
}

void UiSystem::Process(World& world, const PointerEvent& e) {
    if (e.pointerId < 0) return;  // -1 marks a free slot
    Press* press = Find(e.pointerId);
    switch (e.phase) {
        case PointerPhase::Down:
            // A second Down for a held id first cancels the old press where it last was, so its
            // control hears a release but no click and the slot is free again.
            if (press) End(world, *press, {e.pointerId, PointerPhase::Cancel, press->lastPosition});
            Down(e);
            break;
        case PointerPhase::Move:
            if (press) Move(*press, e);
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (press) End(world, *press, e);
            break;
    }
}

void UiSystem::Down(const PointerEvent& e) {
    Press* press = Find(-1);
    if (!press) return;  // more fingers than anyone uses
    const UiHit hit = HitTest(e.position);
    *press = {e.pointerId, ObjectRef(hit.control), e.position, e.position, false};
    // The slot stays taken even when nothing was hit, so sliding onto a control later does not
    // press it.
    if (!hit.control) return;
    const PointerEventData data{e.pointerId, e.position, e.position, {0, 0}, false};
    ForEachHandler(*hit.control, true, [&](PointerHandler& h) { h.OnPointerDown(data); });
}

void UiSystem::Move(Press& press, const PointerEvent& e) {
    // Once set, dragging lasts until the release: returning to the starting point does not bring
    // the click back.
    if (!press.dragging && Travelled(press, e.position)) press.dragging = true;
    // Built before lastPosition moves on, so the delta is the step since the previous event: from
    // (100, 50) to (104, 50) gives (4, 0).
    const PointerEventData data{e.pointerId, e.position, press.pressPosition, e.position - press.lastPosition,
                                press.dragging};
    press.lastPosition = e.position;
    if (SceneObject* target = press.target.Get())
        ForEachHandler(*target, true, [&](PointerHandler& h) { h.OnPointerMove(data); });
}

void UiSystem::End(World& world, Press& press, const PointerEvent& e) {
    // The release may lie farther out than the last move did, so the distance is tested once more.
    if (!press.dragging && Travelled(press, e.position)) press.dragging = true;
    const PointerEventData data{e.pointerId, e.position, press.pressPosition, e.position - press.lastPosition,
                                press.dragging};
    // Copied out because press refers to the slot that is about to be reset.
    const ObjectRef targetRef = press.target;
    press = Press{};  // free before the handlers run: they may start new presses
    SceneObject* target = targetRef.Get();
    if (!target) return;
    // The release reaches every live handler, also one switched off meanwhile, so that a held
    // control (the joystick) always lets go.
    ForEachHandler(*target, false, [&](PointerHandler& h) { h.OnPointerUp(data); });
    if (e.phase != PointerPhase::Up || data.dragging) return;
    target = targetRef.Get();  // the release may have destroyed it
    // The hit test runs after the release handlers, so a control they hid or covered gets no
    // click.
    if (!target || HitTest(e.position).control != target) return;
    if (world.trace().enabled()) world.trace().Emit("ui-click", {{"object", target->Path()}});
    ForEachHandler(*target, true, [&](PointerHandler& h) { h.OnPointerClick(data); });
}

}  // namespace dh
