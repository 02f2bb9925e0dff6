#pragma once
// The object trees of the two dialogs, built under a screen canvas of the scene that shows them:
//
//   "Dialog" ("Message Dialog")  Dialog (MessageDialog), always active
//     "Panel"                    dialogParent: a dimmed backdrop that keeps touches off the
//                                screen below; hidden until a dialog is shown
//       "Window"/"Title", "Window"/"Message"
//       "Window"/"Yes Button", "Window"/"No Button"   (the message dialog: "Window"/"OK Button")
//
// Each button has a label child "Label". Build a dialog last under its canvas, so it is drawn over
// (and catches the touches of) everything else there.

namespace dh {

class Dialog;
class MessageDialog;
class SceneObject;
class World;

Dialog& BuildDialog(World& world, SceneObject& canvas);
MessageDialog& BuildMessageDialog(World& world, SceneObject& canvas);

}  // namespace dh
