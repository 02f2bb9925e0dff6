#pragma once
// The battle scene's movement tutorial, on a canvas of its own over the battle screen:
//
//   "Tutorial Canvas"
//     "Tutorial"                 TutorialManager's overlay, hidden until CheckFirstTime shows it;
//                                its pictures take no touches, so the joystick below stays free
//       "Start Panel"/"Start Button"   calls first_Move
//       "First Gesture"          hidden until the first step
//       "Hand"
//       "Demo Fighter N", "Demo Target N"   demo characters and the places they run to, far off
//                                the arenas; their agents are switched on by first_Move
//
// TutorialManager sits on the canvas object, so it keeps watching the joystick after the overlay
// has closed.

namespace dh {

class TutorialManager;
class World;

// The demo characters' animation graph.
inline constexpr const char* kDemoFighterGraph = "tutorial/demo_fighter";

TutorialManager& BuildTutorial(World& world);

}  // namespace dh
