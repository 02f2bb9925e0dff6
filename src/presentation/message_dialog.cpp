/*
 * Passes each message to the base dialog and its action to the OK button.
 */
#include "presentation/message_dialog.h"

#include <utility>

#include "platform/ui/button.h"

namespace dh {

void MessageDialog::Awake() {
    RegisterInstance(this);
}

void MessageDialog::Start() {
    if (Button* ok = okButton.Get()) ok->onClick.AddListener(this, &MessageDialog::OnOk);
}

void MessageDialog::ShowDialog(std::string_view title, std::string_view message, Action okAction) {
    // Replaces the previous message's action, even with an empty one.
    okCbk = std::move(okAction);
    Open(title, message);
}

}  // namespace dh
