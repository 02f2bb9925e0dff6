/*
 * Shows and hides one panel, whose own active flag is the only record of the dialog being open.
 * Each reference is tested before use, so an unset label or panel is simply skipped.
 */
#include "presentation/dialog_base.h"

#include "platform/core/scene_object.h"
#include "platform/ui/text_label.h"

namespace dh {

bool DialogBase::isOpen() const {
    const SceneObject* parent = dialogParent.Get();
    return parent && parent->activeSelf();
}

void DialogBase::Open(std::string_view title, std::string_view message) {
    if (TextLabel* label = titleText.Get()) label->SetText(title);
    if (TextLabel* label = messageText.Get()) label->SetText(message);
    if (SceneObject* parent = dialogParent.Get()) parent->SetActive(true);
}

void DialogBase::Close() {
    if (SceneObject* parent = dialogParent.Get()) parent->SetActive(false);
}

void DialogBase::Answer(const Action& stored) {
    if (Action action = stored) action();
    Close();
}

}  // namespace dh
