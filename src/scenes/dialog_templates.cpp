/*
 * Builds the yes/no dialog and the one-button message dialog on a given canvas. Both start from
 * BuildFrame, which makes the common objects and hands back pointers to them; each builder then
 * adds its own component to the root, wires those pointers in and appends its buttons.
 */
#include "scenes/dialog_templates.h"

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/dialog.h"
#include "presentation/message_dialog.h"
#include "scenes/ui_widgets.h"

namespace dh {
namespace {

using namespace widgets;

// The window fits the 1080 units across a phone's short side, its buttons a thumb.
constexpr Vec2 kWindowSize{960, 600};
constexpr Vec2 kButtonSize{300, 150};
// Measured from the window's centre: buttons 150 high at -190 end at -265, inside the window's
// lower edge at -300.
constexpr float kButtonRow = -190;

TextLabel& WindowLabel(World& world, SceneObject& window, const char* name, Vec2 position, Vec2 size,
                       float fontSize) {
    return Label(world, window, name, kCentre, position, size, "", fontSize);
}

Button& DialogButton(World& world, SceneObject& window, const char* name, const char* text, Vec2 position,
                     const ui::BoxStyle& style) {
    return MakeButton(world, window, name, kCentre, position, kButtonSize, text, kType.body, style);
}

// Plain pointers to objects that live in the world; the frame owns nothing and serves only to pass
// them to the builders.
struct Frame {
    SceneObject* root;
    SceneObject* panel;
    SceneObject* window;
    TextLabel* title;
    TextLabel* message;
};

// The shared part: root, hidden backdrop panel, window with title and message.
Frame BuildFrame(World& world, SceneObject& canvas, const char* rootName) {
    SceneObject& root = Stretched(world, canvas, rootName);
    SceneObject& panel = MakeBackdrop(world, root, "Panel");
    // Only the panel is hidden. The root, which receives the dialog component, is left as it was
    // made, so the component does not sit on the object that is switched off.
    panel.SetActive(false);
    SceneObject& window = MakePanel(world, panel, "Window", kCentre, {0, 0}, kWindowSize);
    TextLabel& title = WindowLabel(world, window, "Title", {0, 190}, {880, 100}, kType.title);
    title.color = theme::kGold;
    TextLabel& message = WindowLabel(world, window, "Message", {0, 40}, {880, 180}, kType.body);
    return {&root, &panel, &window, &title, &message};
}

}  // namespace

Dialog& BuildDialog(World& world, SceneObject& canvas) {
    // The batch lives until the function returns, so it spans the whole construction, and the
    // dialog's pointers are set before it ends.
    World::CreationBatch batch(world);
    Frame frame = BuildFrame(world, canvas, "Dialog");
    auto& dialog = frame.root->AddComponent<Dialog>();
    dialog.dialogParent = frame.panel;
    dialog.titleText = frame.title;
    dialog.messageText = frame.message;
    // Object names matter here: control_names.cpp finds this button by the path
    // Dialog/Panel/Window/Yes Button under the menu canvas, and "No Button" likewise. At 300 wide
    // and 200 off centre, the two leave a gap of 100.
    dialog.yesButton =
        &DialogButton(world, *frame.window, "Yes Button", "Yes", {-200, kButtonRow}, theme::kPrimaryButton);
    dialog.noButton =
        &DialogButton(world, *frame.window, "No Button", "No", {200, kButtonRow}, theme::kButton);
    return dialog;
}

MessageDialog& BuildMessageDialog(World& world, SceneObject& canvas) {
    World::CreationBatch batch(world);
    Frame frame = BuildFrame(world, canvas, "Message Dialog");
    auto& dialog = frame.root->AddComponent<MessageDialog>();
    dialog.dialogParent = frame.panel;
    dialog.titleText = frame.title;
    dialog.messageText = frame.message;
    dialog.okButton =
        &DialogButton(world, *frame.window, "OK Button", "OK", {0, kButtonRow}, theme::kPrimaryButton);
    return dialog;
}

}  // namespace dh
