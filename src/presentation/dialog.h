#pragma once
// The yes/no confirmation dialog. ShowDialog fills in the texts and the two actions and opens it;
// either button runs its action (if any) and closes it. Showing it while it is open replaces the
// texts and actions. The actions stay stored after closing.

#include <string_view>

#include "platform/core/single_instance.h"
#include "presentation/dialog_base.h"

namespace dh {

class Button;

class Dialog : public DialogBase, public SingleInstance<Dialog> {
  public:
    Ref<Button> yesButton;
    Ref<Button> noButton;

    void Awake() override;
    void Start() override;

    // Either action may be empty.
    void ShowDialog(std::string_view title, std::string_view message, Action yesAction, Action noAction);

  private:
    void OnYes() { Answer(yesCbk); }
    void OnNo() { Answer(noCbk); }

    Action yesCbk;
    Action noCbk;
};

}  // namespace dh
