#include "scenes/tutorial_builder.h"

#include <string>

#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/battle_hud_settings.h"
#include "presentation/tutorial_manager.h"
#include "scenes/ui_widgets.h"

namespace dh {

namespace {

using namespace widgets;

// Over the battle screen (1) and the joystick (0).
constexpr int kTutorialCanvasOrder = 2;
constexpr int kDemoFighters = 2;
// Far off every arena, so the demo agents never meet the battle's.
constexpr Vec3 kDemoPlace{500, 0, 500};

}  // namespace

TutorialManager& BuildTutorial(World& world) {
    World::CreationBatch batch(world);
    SceneObject& canvasObject = MakeScreenCanvas(world, "Tutorial Canvas", kTutorialCanvasOrder).gameObject();
    TutorialManager& tutorial = canvasObject.AddComponent<TutorialManager>();

    SceneObject& overlay = Stretched(world, canvasObject, "Tutorial");
    tutorial.tutorial = ObjectRef(&overlay);
    // The hint under the battle screen's top row; the start button below it, right of the centre,
    // so it covers neither the stick's capture area (the left 42%) nor the thumb buttons.
    SceneLabel(world, overlay, "Hint", kTop, {0, -320}, {1000, 100}, "Move the joystick to walk",
               kType.heading);

    SceneObject& start = Element(world, overlay, "Start Panel", kCentre, {150, 0}, {440, 170});
    tutorial.Startpanel = ObjectRef(&start);
    // Clear of the stick's side whichever hand it is on.
    if (BattleHudSettings* hud = world.FindObjectOfType<BattleHudSettings>())
        hud->thumbButtons.emplace_back(start.GetComponent<RectTransform>());
    MakeIconTextButton(world, start, "Start Button", kCentre, {0, 0}, {400, kMinTap}, icons::kPlay, "Start",
                       kType.heading, theme::kPrimaryButton)
        .onClick.AddListener(&tutorial, [t = &tutorial] { t->first_Move(); });

    SceneObject& gesture = Element(world, overlay, "First Gesture", kBottomLeft, {100, 480}, {420, 120});
    Fill(gesture, Color{1, 1, 1, 0.3f}).raycastTarget = false;
    tutorial.firstGesture = ObjectRef(&gesture);
    gesture.SetActive(false);
    SceneObject& hand = Element(world, overlay, "Hand", kBottomLeft, {200, 300}, {120, 120});
    Fill(hand, Color{1, 1, 1, 0.8f}).raycastTarget = false;
    tutorial.Handtomove = ObjectRef(&hand);

    for (int i = 0; i < kDemoFighters; ++i) {
        const std::string number = std::to_string(i + 1);
        const Vec3 lane{static_cast<float>(i) * 3, 0, 0};
        SceneObject& fighter = world.CreateObject("Demo Fighter " + number, &overlay);
        fighter.transform().SetPosition(kDemoPlace + lane);
        fighter.AddComponent<NavMeshAgent>().SetEnabled(false);
        fighter.AddComponent<Animator>(std::string(kDemoFighterGraph));
        SceneObject& target = world.CreateObject("Demo Target " + number, &overlay);
        target.transform().SetPosition(kDemoPlace + lane + Vec3{0, 0, 8});
        tutorial.players.emplace_back(&fighter);
        tutorial.Enemies.emplace_back(&target);
    }

    overlay.SetActive(false);
    return tutorial;
}

}  // namespace dh
