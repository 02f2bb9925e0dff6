#pragma once
// Handles to the parts of the service screens' templates, on each template's root, so a built
// screen can be dressed from the UI settings whatever its layout.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class Image;
class Slider;
class TextLabel;

class QXPrivacyDialogData : public Component {
  public:
    Ref<Image> Background;
    Ref<Image> AcceptButton;
    Ref<TextLabel> AcceptButtonText;
    Ref<TextLabel> LinkButtonText;
    Ref<TextLabel> TitleText;
    Ref<TextLabel> BodyText;
    Ref<Image> CloseButton;  // a template may have none
};

class QXSplashScreenData : public Component {
  public:
    Ref<Slider> LoadingBar;
    Ref<Image> ProgressFillBar;
    Ref<Image> ProgressBGBar;
    Ref<TextLabel> ProgressBarText;
    Ref<Image> Background;
    Ref<Image> Logo;
};

}  // namespace dh
