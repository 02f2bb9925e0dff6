#pragma once
// The loading screen's bar: fills over `seconds` of game time from the moment its screen shows,
// so the wait before a battle is seen to move.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class Image;

class LoadingBar : public Component {
  public:
    Ref<Image> bar;  // a Filled image
    float seconds = 3;

    void Update() override;
    void OnActiveAndEnabledChanged() override;

  private:
    float elapsed_ = 0;
};

}  // namespace dh
