#pragma once
// The movement tutorial of the first battle: an overlay with a start panel, a gesture hint and a
// sliding hand, while demo characters run at demo targets in heavy slow motion. It is shown once
// per installation ("CheckFirstTime") and closes at the first joystick movement.
//
// CheckFirstTime runs when the first battle starts (the scene's "Tutorial" object calls it from
// its Start); the overlay's start button calls first_Move.
//
// While the overlay is up the enemies hold their attacks back (EnemyManager::holdAttacks); the
// end of the battle closes it, so it never sits over an end panel; and while the game is paused
// the start button does nothing, so no slow motion takes the place of the pause.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

inline constexpr const char* kTutorialShownKey = "CheckFirstTime";
inline constexpr float kTutorialTimeScale = 0.1f;
inline constexpr float kHandTargetX = 23.03f;

class TutorialManager : public Component {
  public:
    ObjectRef tutorial;              // the overlay
    std::vector<ObjectRef> players;  // demo characters, each with a NavMeshAgent and an Animator
    std::vector<ObjectRef> Enemies;  // demo targets, index-parallel to players
    ObjectRef Startpanel;
    ObjectRef firstGesture;  // hidden until the first step
    ObjectRef Handtomove;
    // Call CheckFirstTime when starting (the battle scene's tutorial does).
    bool checkOnStart = true;

    void Start() override;
    void Update() override;

    void CheckFirstTime();
    void first_Move();
    void CloseTutorial();

  private:
    void HoldEnemies(bool hold);
    bool holding_ = false;
};

}  // namespace dh
