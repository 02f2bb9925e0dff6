/*
 * Hooks each button to its handler once at start and stores a fresh pair of actions before
 * opening, so a later press runs the newest pair.
 */
#include "presentation/dialog.h"

#include <utility>

#include "platform/ui/button.h"

namespace dh {

void Dialog::Awake() {
    RegisterInstance(this);
}

void Dialog::Start() {
    if (Button* yes = yesButton.Get()) yes->onClick.AddListener(this, &Dialog::OnYes);
    if (Button* no = noButton.Get()) no->onClick.AddListener(this, &Dialog::OnNo);
}

void Dialog::ShowDialog(std::string_view title, std::string_view message, Action yesAction, Action noAction) {
    yesCbk = std::move(yesAction);
    noCbk = std::move(noAction);
    Open(title, message);
}

}  // namespace dh
