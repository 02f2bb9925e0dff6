/*
 * ShowDialog stores the texts and action and activates the parent object; the OK button, tied to
 * OnOk in Start, runs that action and deactivates the parent. No open flag is kept: the parent's
 * own active state is the answer, so a dialog without a parent reports closed.
 */
#include "presentation/message_dialog.h"

#include <utility>

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"

namespace dh {

void MessageDialog::Awake() { RegisterInstance(this); }

void MessageDialog::Start() {
    if (Button* ok = okButton.Get()) ok->onClick.AddListener(this, &MessageDialog::OnOk);
}

void MessageDialog::ShowDialog(std::string_view title, std::string_view message, Action okAction) {
    if (TextLabel* label = titleText.Get()) label->SetText(title);
    if (TextLabel* label = messageText.Get()) label->SetText(message);
    // An empty action also replaces the old one, so OK then only closes.
    okCbk = std::move(okAction);
    if (SceneObject* parent = dialogParent.Get()) parent->SetActive(true);
}

bool MessageDialog::isOpen() const {
    const SceneObject* parent = dialogParent.Get();
    return parent && parent->activeSelf();
}

// The action runs from a copy: it may show the dialog again, which replaces the stored one.
void MessageDialog::OnOk() {
    if (Action action = okCbk) action();
    Close();
}

void MessageDialog::Close() {
    if (SceneObject* parent = dialogParent.Get()) parent->SetActive(false);
}

}  // namespace dh
