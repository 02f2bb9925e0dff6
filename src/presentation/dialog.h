#pragma once
// The yes/no confirmation dialog. ShowDialog fills in the texts and the two actions and opens it;
// either button runs its action (if any) and closes it. Showing it while it is open replaces the
// texts and actions. The actions stay stored after closing.

#include <functional>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/single_instance.h"

namespace dh {

class Button;
class TextLabel;

class Dialog : public Component, public SingleInstance<Dialog> {
public:
    using Action = std::function<void()>;

    ObjectRef dialogParent;  // shown while the dialog is open
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<TextLabel> titleText;
    Ref<TextLabel> messageText;

    void Awake() override;
    void Start() override;

    // Either action may be empty.
    void ShowDialog(std::string_view title, std::string_view message, Action yesAction, Action noAction);
    bool isOpen() const;

private:
    void OnYes();
    void OnNo();
    void Close();

    Action yesCbk;
    Action noCbk;
};

}  // namespace dh
