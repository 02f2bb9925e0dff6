/*
 * Polls the store's write-failed flag and turns each change of it into one message, which a
 * deadline on the unscaled clock hides again.
 */
#include "presentation/save_notice.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/prefs/key_value_store.h"
#include "platform/ui/text_label.h"

namespace dh {

void SaveNotice::Update() {
    const bool failing = world().prefs().WriteFailed();
    if (failing != saidFailing_) {
        saidFailing_ = failing;
        Show(failing ? kCannotSave : kSavedAgain);
    }
    if (hideAt_ >= 0 && world().time().unscaledTime() >= hideAt_) {
        hideAt_ = -1;
        if (SceneObject* p = panel.Get()) p->SetActive(false);
    }
}

void SaveNotice::Show(const char* message) {
    if (TextLabel* label = text.Get()) label->text = message;
    if (SceneObject* p = panel.Get()) p->SetActive(true);
    // A newer message restarts the wait: shown at 10 it goes at 14, but another at 12 moves that
    // to 16.
    hideAt_ = world().time().unscaledTime() + kShowSeconds;
}

}  // namespace dh
