/*
 * Builds the object trees of both dialogs and wires their parts into the component that runs each.
 * A builder lets BuildFrame make the root, backdrop and window, adds its component to the root,
 * then points that component at the panel, the texts and the buttons it makes last. Only the panel
 * is switched off, so the root and its component stay active while the dialog is hidden.
 */
#include "scenes/dialog_templates.h"

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/dialog.h"
#include "presentation/message_dialog.h"

namespace dh {
namespace {

constexpr Color kBackdrop{0, 0, 0, 0.6f};
constexpr Color kWindow{0.12f, 0.11f, 0.1f, 0.95f};
constexpr Color kButton{0.55f, 0.42f, 0.2f, 1};
// The window fits the 1080 units across a phone's short side, its buttons a thumb.
constexpr Vec2 kWindowSize{960, 600};
constexpr Vec2 kButtonSize{300, 150};
// Measured from the window's centre: a 150-unit button here spans -265 to -115, leaving 35 units
// above the window's lower edge at -300.
constexpr float kButtonRow = -190;

RectTransform& Place(SceneObject& object, Vec2 position, Vec2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

TextLabel& Label(World& world, SceneObject& parent, const char* name, Vec2 position, Vec2 size, float fontSize) {
    SceneObject& object = world.CreateObject(name, &parent);
    Place(object, position, size);
    auto& label = object.AddComponent<TextLabel>();
    label.fontSize = fontSize;
    label.raycastTarget = false;
    return label;
}

// The label covers the whole button but ignores touches, so a press lands on the button's own
// picture.
Button& MakeButton(World& world, SceneObject& parent, const char* name, const char* text, Vec2 position) {
    SceneObject& object = world.CreateObject(name, &parent);
    Place(object, position, kButtonSize);
    object.AddComponent<Image>().color = kButton;
    auto& button = object.AddComponent<Button>();
    Label(world, object, "Label", {0, 0}, kButtonSize, 48).SetText(text);
    return button;
}

// Owns nothing; it only carries the shared parts from BuildFrame to the builder that wires them.
struct Frame {
    SceneObject* root;
    SceneObject* panel;
    SceneObject* window;
    TextLabel* title;
    TextLabel* message;
};

// The shared part: root, hidden backdrop panel, window with title and message.
Frame BuildFrame(World& world, SceneObject& canvas, const char* rootName) {
    SceneObject& root = world.CreateObject(rootName, &canvas);
    root.AddComponent<RectTransform>().Stretch();

    SceneObject& panel = world.CreateObject("Panel", &root);
    panel.AddComponent<RectTransform>().Stretch();
    panel.AddComponent<Image>().color = kBackdrop;
    // Switched off before the window is made, so everything added beneath it later is hidden with
    // it.
    panel.SetActive(false);

    SceneObject& window = world.CreateObject("Window", &panel);
    Place(window, {0, 0}, kWindowSize);
    window.AddComponent<Image>().color = kWindow;

    TextLabel& title = Label(world, window, "Title", {0, 190}, {880, 100}, 64);
    TextLabel& message = Label(world, window, "Message", {0, 40}, {880, 180}, 44);
    // The order must follow Frame's fields: several share a type, so a swap would still compile.
    return {&root, &panel, &window, &title, &message};
}

}  // namespace

Dialog& BuildDialog(World& world, SceneObject& canvas) {
    World::CreationBatch batch(world);
    Frame frame = BuildFrame(world, canvas, "Dialog");
    auto& dialog = frame.root->AddComponent<Dialog>();
    dialog.dialogParent = frame.panel;
    dialog.titleText = frame.title;
    dialog.messageText = frame.message;
    // At 300 units wide, the two buttons span -350 to -50 and 50 to 350, leaving a 100-unit gap.
    dialog.yesButton = &MakeButton(world, *frame.window, "Yes Button", "Yes", {-200, kButtonRow});
    dialog.noButton = &MakeButton(world, *frame.window, "No Button", "No", {200, kButtonRow});
    return dialog;
}

MessageDialog& BuildMessageDialog(World& world, SceneObject& canvas) {
    World::CreationBatch batch(world);
    Frame frame = BuildFrame(world, canvas, "Message Dialog");
    auto& dialog = frame.root->AddComponent<MessageDialog>();
    dialog.dialogParent = frame.panel;
    dialog.titleText = frame.title;
    dialog.messageText = frame.message;
    dialog.okButton = &MakeButton(world, *frame.window, "OK Button", "OK", {0, kButtonRow});
    return dialog;
}

}  // namespace dh
