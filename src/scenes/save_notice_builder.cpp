/*
 * Creates the save notice's canvas, hidden strip and text on the first call, and returns early on
 * later calls while a SaveNotice exists.
 */
#include "scenes/save_notice_builder.h"

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "presentation/save_notice.h"
#include "scenes/ui_widgets.h"

namespace dh {

namespace {

constexpr int kNoticeCanvasOrder = 100;  // over every screen, dialogs and ads included

}  // namespace

void BuildSaveNotice(World& world) {
    if (world.FindObjectOfType<SaveNotice>()) return;  // kept from an earlier scene
    World::CreationBatch batch(world);
    SceneObject& canvas =
        widgets::MakeScreenCanvas(world, "Save Notice Canvas", kNoticeCanvasOrder).gameObject();
    // Keeping the canvas keeps the strip and text under it.
    world.KeepAcrossLoads(canvas);
    SceneObject& strip = widgets::Element(world, canvas, "Save Notice", widgets::kTop,
                                          {0, -widgets::kEdgeMargin}, {1000, 150});
    widgets::Fill(strip, Color::FromBytes(120, 30, 30, 235)).raycastTarget = false;
    TextLabel& text = widgets::Label(world, strip, "Text", widgets::kCentre, {0, 0}, {960, 140}, "", 40);
    // Placed on the canvas, not on the strip, so hiding the strip leaves this component's object
    // active.
    SaveNotice& notice = canvas.AddComponent<SaveNotice>();
    notice.panel = &strip;
    notice.text = &text;
    strip.SetActive(false);
}

}  // namespace dh
