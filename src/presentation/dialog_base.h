#pragma once
// What the yes/no dialog and the message dialog share: the panel shown while open, the title and
// message labels, and answering with a stored action.

#include <functional>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class TextLabel;

class DialogBase : public Component {
  public:
    using Action = std::function<void()>;

    ObjectRef dialogParent;  // shown while the dialog is open
    Ref<TextLabel> titleText;
    Ref<TextLabel> messageText;

    bool isOpen() const;

  protected:
    // Fills in the texts and shows the panel.
    void Open(std::string_view title, std::string_view message);
    void Close();
    // Runs the action (if any) from a copy, as it may show the dialog again and so replace the
    // stored one, then closes.
    void Answer(const Action& stored);
};

}  // namespace dh
