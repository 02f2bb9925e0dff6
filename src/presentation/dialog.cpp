/*
 * Holds one pair of actions and runs the one whose button is clicked, then hides the parent
 * object. Start connects the buttons once, and later ShowDialog calls only swap the texts and
 * actions.
 */
#include "presentation/dialog.h"

#include <utility>

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"

namespace dh {

void Dialog::Awake() { RegisterInstance(this); }

void Dialog::Start() {
    if (Button* yes = yesButton.Get()) yes->onClick.AddListener(this, &Dialog::OnYes);
    if (Button* no = noButton.Get()) no->onClick.AddListener(this, &Dialog::OnNo);
}

void Dialog::ShowDialog(std::string_view title, std::string_view message, Action yesAction, Action noAction) {
    if (TextLabel* label = titleText.Get()) label->SetText(title);
    if (TextLabel* label = messageText.Get()) label->SetText(message);
    // Both are overwritten on each call, even by an empty action, so one from an earlier dialog
    // cannot run under the new texts.
    yesCbk = std::move(yesAction);
    noCbk = std::move(noAction);
    if (SceneObject* parent = dialogParent.Get()) parent->SetActive(true);
}

bool Dialog::isOpen() const {
    // The parent's active flag is the only record of being open; without a parent the dialog
    // counts as closed.
    const SceneObject* parent = dialogParent.Get();
    return parent && parent->activeSelf();
}

// The action runs from a copy: it may show the dialog again, which replaces the stored one.
void Dialog::OnYes() {
    if (Action action = yesCbk) action();
    Close();
}

void Dialog::OnNo() {
    if (Action action = noCbk) action();
    Close();
}

void Dialog::Close() {
    if (SceneObject* parent = dialogParent.Get()) parent->SetActive(false);
}

}  // namespace dh
