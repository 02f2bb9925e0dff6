#pragma once
// Tells the player, on screen, when progress stops being saved (a full disk, a folder that went
// read-only) and when it is saved again: each once, for a few seconds, over whatever scene shows.
// The store keeps retrying with every change; this only watches it. Sits on the kept
// "Save Notice Canvas" with its text element `panel` hidden between notices.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class SceneObject;
class TextLabel;

class SaveNotice : public Component {
  public:
    static constexpr const char* kCannotSave =
        "Your progress cannot be saved right now. The game keeps trying.";
    static constexpr const char* kSavedAgain = "Your progress is saved again.";
    static constexpr double kShowSeconds = 4;  // unscaled: a paused game still shows it

    ObjectRef panel;
    Ref<TextLabel> text;

    void Update() override;

  private:
    void Show(const char* message);

    bool saidFailing_ = false;
    double hideAt_ = -1;
};

}  // namespace dh
