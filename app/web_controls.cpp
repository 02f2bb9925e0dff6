/*
 * Looks up each known control name in the scene and asks the interface's own hit test where a
 * press would land on it, so a control that is hidden, off screen or fully covered is left out.
 * ReachingPoint works in framebuffer pixels from the bottom-left; ControlsJson turns the results
 * into page positions only as it writes them.
 */
#include "web_controls.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "scenes/control_names.h"

namespace dh::web {

namespace {

// A point of `r` (framebuffer pixels, bottom-left origin) on the screen where a press reaches
// `control`: the centre, else the grid point nearest to it.
std::optional<Vec2> ReachingPoint(const UiSystem& ui, const SceneObject& control, Rect r) {
    const Rect screen{0, 0, ui.screenSize().x, ui.screenSize().y};
    // The hit test must name this very control, so anything lying over it rules the point out.
    auto reaches = [&](Vec2 p) { return screen.Contains(p) && ui.HitTest(p).control == &control; };
    if (reaches(r.center())) return r.center();
    std::optional<Vec2> best;
    float bestDistance = 0;
    constexpr int kSteps = 12;
    // Tries 11 by 11 inner points, leaving out the edges: a control 120 wide is probed at 10, 20
    // and so on up to 110 from its left. An opening that falls between the points is missed, and
    // the control then goes unlisted.
    for (int i = 1; i < kSteps; ++i)
        for (int j = 1; j < kSteps; ++j) {
            const Vec2 p{r.x + r.width * static_cast<float>(i) / kSteps,
                         r.y + r.height * static_cast<float>(j) / kSteps};
            if (!reaches(p)) continue;
            const float d = std::hypot(p.x - r.center().x, p.y - r.center().y);
            if (!best || d < bestDistance) best = p, bestDistance = d;
        }
    return best;
}

}  // namespace

std::string ControlsJson(const World& world, const CanvasSize& canvas) {
    const UiSystem* ui = world.GetSystem<UiSystem>();
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (!ui) return out.dump();
    const double perCss = canvas.pixelsPerCssPixel;
    const double height = canvas.framebufferHeight;
    const auto cssX = [&](double x) { return canvas.cssLeft + x / perCss; };
    // With a framebuffer 1000 high and 2 pixels per CSS pixel, y 800 lies 100 CSS pixels below the
    // canvas's top.
    const auto cssY = [&](double y) { return canvas.cssTop + (height - y) / perCss; };  // y flipped
    for (const std::string& name : ControlNames()) {
        const SceneObject* control = world.FindObject(ControlPath(name));
        if (!control || !control->activeInHierarchy()) continue;
        const RectTransform* rect = control->GetComponent<RectTransform>();
        if (!rect) continue;
        const Rect r = rect->ScreenRect();
        const std::optional<Vec2> at = ReachingPoint(*ui, *control, r);
        if (!at) continue;
        // The page wants the top edge, which is y plus height in a rectangle measured from the
        // bottom.
        out[name] = {{"x", cssX(r.x)},
                     {"y", cssY(r.y + r.height)},
                     {"width", r.width / perCss},
                     {"height", r.height / perCss},
                     {"tapX", cssX(at->x)},
                     {"tapY", cssY(at->y)}};
    }
    return out.dump();
}

}  // namespace dh::web
