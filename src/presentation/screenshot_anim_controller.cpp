/*
 * Finds the Animator once at start and, on the frame A goes down, sends it one randomly drawn
 * trigger.
 */
#include "presentation/screenshot_anim_controller.h"

#include "platform/anim/animator.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"

namespace dh {
namespace {

constexpr const char* kTriggers[] = {"Anim1", "Anim2", "Anim3", "Anim4"};

}  // namespace

void ScreenshotAnimController::Start() {
    _anim = gameObject().GetComponent<Animator>();
}

void ScreenshotAnimController::Update() {
    if (!InputSystem::Of(world()).state().GetKeyDown(Key::A)) return;
    // The upper bound is exclusive, so pick - 1 stays within 0 to 3, the valid indices of
    // kTriggers.
    const int pick = world().random().Range(1, 5);  // 1 to 4
    if (Animator* anim = _anim.Get()) anim->SetTrigger(kTriggers[pick - 1]);
}

}  // namespace dh
