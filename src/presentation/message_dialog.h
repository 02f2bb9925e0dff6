#pragma once
// A message with one OK button: ShowDialog fills in the texts and the action and opens it; OK runs
// the action (if any) and closes it. The action stays stored after closing.

#include <string_view>

#include "platform/core/single_instance.h"
#include "presentation/dialog_base.h"

namespace dh {

class Button;

class MessageDialog : public DialogBase, public SingleInstance<MessageDialog> {
  public:
    Ref<Button> okButton;

    void Awake() override;
    void Start() override;

    // The action may be empty.
    void ShowDialog(std::string_view title, std::string_view message, Action okAction);

  private:
    void OnOk() { Answer(okCbk); }

    Action okCbk;
};

}  // namespace dh
