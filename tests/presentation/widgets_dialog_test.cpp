/*
 * Tests the yes/no dialog and the one-button message dialog, built on one canvas by the menu's own
 * builders. A test shows a dialog with texts and actions, presses a button and looks at a list of
 * notes to see which actions ran and in what order. Most presses invoke the button's event
 * directly; one goes through the input system as a real tap. Common to both dialogs is that a
 * button runs its stored action and then closes the panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/dialog.h"
#include "presentation/message_dialog.h"
#include "scenes/menu/dialog_templates.h"

namespace dh {
namespace {

// Both dialogs as the menu builds them, started.
struct Dialogs : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    Dialog* dialog = nullptr;
    MessageDialog* message = nullptr;
    std::vector<std::string> calls;

    // The step at the end starts both dialogs, so tests find them ready but closed.
    Dialogs() {
        SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<GraphicRaycaster>();
        dialog = &BuildDialog(world, canvas);
        message = &BuildMessageDialog(world, canvas);
        world.Step(1.0f / 60.0f);
    }
    // Returns an action that appends its own copy of the text to the calls. It refers to the
    // fixture, so it must not outlive the test.
    Dialog::Action Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(Dialogs, ShowFillsTextsAndOpensUntilAButtonRunsItsAction) {
    ASSERT_EQ(Dialog::Instance(), dialog);
    EXPECT_FALSE(dialog->isOpen());
    dialog->ShowDialog("Exit", "Are you sure you want to exit the game?", Note("yes"), Note("no"));
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->titleText.Get()->text, "Exit");
    EXPECT_EQ(dialog->messageText.Get()->text, "Are you sure you want to exit the game?");

    dialog->yesButton.Get()->onClick.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"yes"});
    EXPECT_FALSE(dialog->isOpen());

    // The actions stay stored after closing: the panel opened again without new ones (as a
    // designer's button might), each answer runs the ones given before.
    dialog->dialogParent.Get()->SetActive(true);
    // Closing did not clear the stored actions, so this runs "no" although no new dialog was
    // shown.
    dialog->noButton.Get()->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"yes", "no"}));
    EXPECT_FALSE(dialog->isOpen());
    dialog->dialogParent.Get()->SetActive(true);
    dialog->yesButton.Get()->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"yes", "no", "yes"}));
}

TEST_F(Dialogs, ATapOnTheShownYesButtonAnswers) {
    dialog->ShowDialog("Exit", "?", Note("yes"), Note("no"));
    world.Step(1.0f / 60.0f);  // the shown panel's controls come alive
    // Read after the step above, from the button's rectangle on the screen, so the tap follows the
    // layout instead of fixed coordinates.
    const Vec2 at =
        dialog->yesButton.Get()->gameObject().GetComponent<RectTransform>()->ScreenRect().center();
    // Down and up with the same pointer at the same point, handled in one frame, count as a tap.
    InputSystem::Of(world).QueuePointerDown(0, at);
    InputSystem::Of(world).QueuePointerUp(0, at);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"yes"});
    EXPECT_FALSE(dialog->isOpen());
}

// An empty action is allowed and is skipped, so a caller that needs no answer to "no" can pass
// nothing.
TEST_F(Dialogs, EmptyActionOnlyCloses) {
    dialog->ShowDialog("Exit", "?", Note("yes"), {});
    dialog->noButton.Get()->onClick.Invoke();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(dialog->isOpen());
}

// The action runs before the close. Yes on "First" shows "Second", replacing texts and actions
// while the old action is still running, and then the panel closes. A follow-up dialog opened this
// way is therefore filled in but not visible.
TEST_F(Dialogs, DialogShownFromAYesActionIsClosedByTheCloseThatFollows) {
    dialog->ShowDialog("First", "1", [this] { dialog->ShowDialog("Second", "2", Note("second yes"), {}); },
                       {});
    dialog->yesButton.Get()->onClick.Invoke();
    EXPECT_FALSE(dialog->isOpen());
    // The new title proves that the second dialog was really shown before the close.
    EXPECT_EQ(dialog->titleText.Get()->text, "Second");
    // The replacement actions are the stored ones now: the next yes runs "second yes".
    dialog->dialogParent.Get()->SetActive(true);
    dialog->yesButton.Get()->onClick.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"second yes"});
}

TEST_F(Dialogs, MessageDialogOkRunsItsActionAndCloses) {
    ASSERT_EQ(MessageDialog::Instance(), message);
    message->ShowDialog("Notice", "Saved", Note("ok"));
    EXPECT_TRUE(message->isOpen());
    EXPECT_EQ(message->titleText.Get()->text, "Notice");
    EXPECT_EQ(message->messageText.Get()->text, "Saved");
    message->okButton.Get()->onClick.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_FALSE(message->isOpen());

    message->ShowDialog("Notice", "Nothing to do", {});
    message->okButton.Get()->onClick.Invoke();
    // Still the one "ok" from before: the second message replaced the action with an empty one, so
    // the old action did not run again.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(message->isOpen());
}

}  // namespace
}  // namespace dh
