/*
 * Shows the movement tutorial when its key is not yet saved, and takes it down on movement input
 * or at the end of the battle. CheckFirstTime raises the overlay and the hold on enemy attacks
 * together, and CloseTutorial lowers both. first_Move is the step between them, which plays the
 * demonstration and slows time.
 */
#include "presentation/tutorial_manager.h"

#include "battle/event_manager.h"
#include "enemies/enemy_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/prefs/key_value_store.h"
#include "platform/tween/tween_system.h"
#include "player/input_manager.h"
#include "presentation/game_ui_manager.h"

namespace dh {

void TutorialManager::Start() {
    if (SceneObject* panel = Startpanel.Get())
        PunchScale(panel->transform(), {0.7f, 0.7f, 0.7f}, 0.8f, 10, 1);
    if (EventManager* hub = EventManager::Instance(world())) {
        hub->OnBattleWon.AddListener(this, &TutorialManager::CloseTutorial);
        hub->OnBattleLost.AddListener(this, &TutorialManager::CloseTutorial);
    }
    if (checkOnStart) CheckFirstTime();
}

void TutorialManager::Update() {
    const InputManager* input = InputManager::Instance(world());
    // This stays true on every frame the player moves, so CloseTutorial must be harmless when
    // repeated.
    if (input && (input->horizontal != 0 || input->vertical != 0)) CloseTutorial();
}

void TutorialManager::CloseTutorial() {
    if (SceneObject* overlay = tutorial.Get()) overlay->SetActive(false);
    HoldEnemies(false);
}

void TutorialManager::HoldEnemies(bool hold) {
    // Only a change is passed on. Without this, closing an already closed tutorial on each moving
    // frame would keep clearing holdAttacks, even if other code had set it.
    if (holding_ == hold) return;
    holding_ = hold;
    if (EnemyManager* roster = EnemyManager::Instance(world())) roster->holdAttacks = hold;
}

void TutorialManager::CheckFirstTime() {
    // The key's presence decides, not its value.
    if (world().prefs().HasKey(kTutorialShownKey)) return;
    if (SceneObject* overlay = tutorial.Get()) overlay->SetActive(true);
    HoldEnemies(true);
    // Saved on showing, not on closing, so a tutorial abandoned halfway does not come back in the
    // next battle.
    world().prefs().SetInt(kTutorialShownKey, 1);
}

void TutorialManager::first_Move() {
    // A scene without a UI manager counts as not paused.
    if (const GameUIManager* ui = GameUIManager::Instance(world()); ui && ui->paused()) return;
    if (SceneObject* panel = Startpanel.Get()) ScaleTo(panel->transform(), {0, 0, 0}, 0.1f);
    if (SceneObject* gesture = firstGesture.Get()) gesture->SetActive(true);
    if (SceneObject* hand = Handtomove.Get()) MoveXTo(hand->transform(), kHandTargetX, 0.3f);
    // More demo characters than targets is outside the data: the extra ones stay where they are.
    for (size_t i = 0; i < players.size() && i < Enemies.size(); ++i) {
        SceneObject* player = players[i].Get();
        const SceneObject* target = Enemies[i].Get();
        // An empty slot skips its pair only; later characters still run to their own targets.
        if (!player || !target) continue;
        if (NavMeshAgent* agent = player->GetComponent<NavMeshAgent>()) {
            // Enabled before the destination is set, so the agent is already switched on when it
            // receives its order.
            agent->SetEnabled(true);  // demo agents wait switched off, out of the battle's crowd
            agent->SetDestination(target->transform().position());
        }
        if (Animator* animator = player->GetComponent<Animator>()) animator->SetBool("Start", true);
    }
    world().time().SetTimeScale(kTutorialTimeScale);
}

}  // namespace dh
