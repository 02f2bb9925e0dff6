/*
 * Supplies the first-run and menu privacy panels as templates, and a canvas whose spawner holds
 * all four variants. BuildPanel makes the tree that both kinds share and fills the dialog data and
 * the policy's references. It returns the pieces in Parts, and each template then connects the
 * buttons to its own policy type. Listeners hold a reference to the policy component, which lives
 * on the panel's root.
 */
#include "scenes/services/privacy_templates.h"

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "scenes/services/service_root_builder.h"
#include "scenes/ui_widgets.h"
#include "services/menu_privacy_policy.h"
#include "services/qx_privacy_object_spawner.h"
#include "services/qx_screen_data.h"
#include "services/start_privacy_policy.h"

namespace dh {
namespace {

using namespace widgets;

// The service screens' parts: placed by their centres, dressed with colours by the UI settings.
Image& Panel(World& world, SceneObject& parent, const char* name, Vec2 position, Vec2 size, Color colour,
             float radius = theme::kButton.radius) {
    // Anchored at the parent's centre, so positions here are offsets from the middle, with y
    // growing upwards.
    Image& image = Fill(Element(world, parent, name, kCentre, position, size), colour);
    image.cornerRadius = radius;
    return image;
}

TextLabel& Label(World& world, SceneObject& parent, const char* name, Vec2 position, Vec2 size,
                 float fontSize, std::string_view text) {
    return widgets::Label(world, parent, name, kCentre, position, size, std::string(text), fontSize,
                          TextAlignment::Center, Color::White());
}

struct LabelledButton {
    Button* button;
    Image* image;
    TextLabel* label;
};

LabelledButton MakeButton(World& world, SceneObject& parent, const char* name, std::string_view text,
                          Vec2 position, Vec2 size) {
    // The button's picture is also its touch area, and the label is given the same full size. All
    // three pieces are returned because callers store the picture and label in the dialog data and
    // wire the button separately.
    Image& image = Panel(world, parent, name, position, size, Color::White());
    auto& button = image.gameObject().AddComponent<Button>();
    TextLabel& label = Label(world, image.gameObject(), "Label", {0, 0}, size, kType.body, text);
    return {&button, &image, &label};
}

constexpr const char* kTitle = "Your privacy";
// The side of the smallest control, as on the game's own screens (scenes/ui_widgets.h).
constexpr float kTapSide = 150;
constexpr const char* kBody =
    "We use data about how you play and which ads you see to improve the game and show "
    "relevant ads. You can change this at any time from the menu.";

struct Parts {
    SceneObject* root;
    // Held as the base type so that one struct serves both policies; each template casts it back
    // to the type it gave BuildPanel.
    PrivacyPolicyBase* policy;
    SceneObject* window;
    Button* toggle;
    Button* link;
    Button* accept;
};

// Builds the parts common to both panels, adding the policy as its concrete type. No listeners are
// attached here, since what the accept button does differs between the two.
template <class Policy>
Parts BuildPanel(World& world, SceneObject* parent, bool portrait, const char* acceptName,
                 const char* acceptText) {
    // Either window fits within the 1080 units across the screen's short side, whichever way the
    // screen is turned; the parts keep their distance from the window's top and bottom edges.
    const Vec2 windowSize = portrait ? Vec2{960, 1000} : Vec2{980, 940};
    // Upper parts are measured down from +half and lower ones up from -half. In portrait, where
    // half is 500, the title sits at 420, the body at 230, the link at -205 and the accept button
    // at -400.
    const float half = windowSize.y / 2;
    SceneObject& root = world.CreateObject("Privacy Policy", parent);
    root.AddComponent<RectTransform>().Stretch();
    auto& data = root.AddComponent<QXPrivacyDialogData>();
    auto& policy = root.AddComponent<Policy>();

    SceneObject& panel = world.CreateObject("Panel", &root);
    panel.AddComponent<RectTransform>().Stretch();
    panel.AddComponent<Image>().color = theme::kBackdrop;  // blocks touches to what lies below
    // Only the panel is hidden. The root stays active with the policy on it, and the policy gets a
    // reference to this panel below.
    panel.SetActive(false);

    Image& window = Panel(world, panel, "Window", {0, 0}, windowSize, Color::White(), theme::kPanel.radius);
    window.borderColor = Color{0, 0, 0, 0.35f};
    window.borderWidth = theme::kBorder;
    SceneObject& w = window.gameObject();
    data.Background = &window;
    // Narrow enough to leave the top corners to the menu panel's close button.
    data.TitleText = &Label(world, w, "Title", {0, half - 80}, {windowSize.x - 400, 100}, 64, kTitle);
    data.BodyText = &Label(world, w, "Body", {0, half - 270}, {windowSize.x - 120, 190}, 40, kBody);

    // In portrait the box is centred at x = -340 and ends at -265, while the consent label starts
    // at -220, leaving 45 units between them. The landscape window gives the same gap.
    Image& toggleBox =
        Panel(world, w, "Consent Toggle", {-windowSize.x / 2 + 140, 0}, {kTapSide, kTapSide}, Color::White());
    auto& toggle = toggleBox.gameObject().AddComponent<Button>();
    toggleBox.borderColor = Color{0, 0, 0, 0.45f};
    toggleBox.borderWidth = theme::kBorder;
    Image& mark =
        Panel(world, toggleBox.gameObject(), "On", {0, 0}, {110, 110}, Color{0.2f, 0.6f, 0.25f, 1}, 0);
    mark.sprite = icons::kCheck;
    // Touches pass through the mark to the box, so a tap in the middle works the toggle whether or
    // not the mark is showing.
    mark.raycastTarget = false;
    // In the body text's default ink: the UI settings dress the title and body, not this line.
    Label(world, w, "Consent Label", {90, 0}, {windowSize.x - 340, 110}, 40,
          "I agree to the collection of usage data")
        .color = Color{0, 0, 0, 1};

    LabelledButton link =
        MakeButton(world, w, "Policy Link", "Read the privacy policy", {0, -half + 295}, {700, kTapSide});
    // A fully clear picture makes the link look like plain text while its button keeps the whole
    // 700 by 150 area.
    link.image->color = Color{1, 1, 1, 0};
    data.LinkButtonText = link.label;
    LabelledButton accept = MakeButton(world, w, acceptName, acceptText, {0, -half + 100}, {460, kTapSide});
    data.AcceptButton = accept.image;
    data.AcceptButtonText = accept.label;

    policy.PolicyPanel = ObjectRef(&panel);
    // The policy is given the check mark, not the box, so switching this object on or off changes
    // the mark and leaves the toggle in place to be tapped.
    policy.PolicyEnabledButton = ObjectRef(&mark.gameObject());
    return {&root, &policy, &w, &toggle, link.button, accept.button};
}

// Taps flip the shown choice; the policy decides what a flip stores.
template <class Policy>
void WireToggle(Button& toggle, Policy& policy) {
    // The shown choice is read at each tap, not when the listener is added, so repeated taps
    // alternate. The reference is to the component itself and outlives this call, but not the
    // component.
    toggle.onClick.AddListener(&policy, [&policy] { policy.ToggleConsent(!policy.shownConsent()); });
}

}  // namespace

// The first-run panel: its accept button calls AcceptStartPolicy, and it has no close button. The
// orientation is captured by value because the template runs after this function has returned.
SceneTemplate StartPrivacyTemplate(bool portrait) {
    return {portrait ? "Start Privacy Portrait" : "Start Privacy Landscape",
            [portrait](World& world, SceneObject* parent) -> SceneObject& {
                Parts p = BuildPanel<StartPrivacyPolicy>(world, parent, portrait, "Accept Button", "Accept");
                // The cast holds because BuildPanel was instantiated with this same type one line
                // above; the two must change together.
                auto& policy = static_cast<StartPrivacyPolicy&>(*p.policy);
                WireToggle(*p.toggle, policy);
                p.link->onClick.AddListener(&policy, [&policy] { policy.OpenPrivacyPolicy(); });
                p.accept->onClick.AddListener(&policy, [&policy] { policy.AcceptStartPolicy(); });
                return *p.root;
            }};
}

// The menu panel adds a close button to the shared parts. Both it and the save button go through
// CloseMenuPolicy, with true to save the choice and false to leave without saving.
SceneTemplate MenuPrivacyTemplate(bool portrait) {
    return {portrait ? "Menu Privacy Portrait" : "Menu Privacy Landscape",
            [portrait](World& world, SceneObject* parent) -> SceneObject& {
                Parts p = BuildPanel<MenuPrivacyPolicy>(world, parent, portrait, "Save Button", "Save");
                auto& policy = static_cast<MenuPrivacyPolicy&>(*p.policy);
                WireToggle(*p.toggle, policy);
                p.link->onClick.AddListener(&policy, [&policy] { policy.OpenPrivacyPolicy(); });
                p.accept->onClick.AddListener(&policy, [&policy] { policy.CloseMenuPolicy(true); });
                // Read back from the built window, so the close button follows whichever size
                // BuildPanel chose.
                const Vec2 size = p.window->GetComponent<RectTransform>()->sizeDelta;
                // The centre lies 95 units in from both edges, which leaves a margin of 20 beside
                // a 150-unit button. In portrait its left edge is at x = 310 and the title ends at
                // 280, so the two stay apart.
                LabelledButton close = MakeButton(world, *p.window, "Close Button", "",
                                                  {size.x / 2 - 95, size.y / 2 - 95}, {kTapSide, kTapSide});
                Icon(world, close.image->gameObject(), "Icon", kCentre, {0, 0}, {90, 90}, icons::kClose,
                     Color::FromBytes(40, 40, 48, 255))
                    .gameObject()
                    .GetComponent<RectTransform>()
                    ->pivot = {0.5f, 0.5f};
                close.button->onClick.AddListener(&policy, [&policy] { policy.CloseMenuPolicy(false); });
                // Only this template sets CloseButton, as BuildPanel leaves that field alone.
                p.root->GetComponent<QXPrivacyDialogData>()->CloseButton = close.image;
                return *p.root;
            }};
}

// Stores templates and builds no panel itself; a panel comes into being when one of the four is
// run.
QXPrivacyObjectSpawner& BuildPrivacyCanvas(World& world) {
    SceneObject& canvas = BuildServiceCanvas(world, "Privacy Canvas", kPrivacyCanvasOrder);
    auto& spawner = canvas.AddComponent<QXPrivacyObjectSpawner>();
    spawner.PortraitStartUI = StartPrivacyTemplate(true);
    spawner.LandscapeStartUI = StartPrivacyTemplate(false);
    spawner.PortraitMenuUI = MenuPrivacyTemplate(true);
    spawner.LandscapeMenuUI = MenuPrivacyTemplate(false);
    return spawner;
}

}  // namespace dh
