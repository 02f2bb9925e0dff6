#pragma once
// A message with one OK button: ShowDialog fills in the texts and the action and opens it; OK runs
// the action (if any) and closes it. The action stays stored after closing.

#include <functional>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/single_instance.h"

namespace dh {

class Button;
class TextLabel;

class MessageDialog : public Component, public SingleInstance<MessageDialog> {
public:
    using Action = std::function<void()>;

    ObjectRef dialogParent;  // shown while the dialog is open
    Ref<Button> okButton;
    Ref<TextLabel> titleText;
    Ref<TextLabel> messageText;

    void Awake() override;
    void Start() override;

    // The action may be empty.
    void ShowDialog(std::string_view title, std::string_view message, Action okAction);
    bool isOpen() const;

private:
    void OnOk();
    void Close();

    Action okCbk;
};

}  // namespace dh
