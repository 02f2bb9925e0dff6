#pragma once
// References to the parts of the service screens' templates, on each template's root, so a built
// screen can be dressed from the UI settings whatever its layout.

#include "platform/core/component.h"

namespace dh {

class Image;
class Slider;
class TextLabel;

class QXPrivacyDialogData : public Component {
  public:
    Image* Background = nullptr;
    Image* AcceptButton = nullptr;
    TextLabel* AcceptButtonText = nullptr;
    TextLabel* LinkButtonText = nullptr;
    TextLabel* TitleText = nullptr;
    TextLabel* BodyText = nullptr;
    Image* CloseButton = nullptr;  // a template may have none
};

class QXSplashScreenData : public Component {
  public:
    Slider* LoadingBar = nullptr;
    Image* ProgressFillBar = nullptr;
    Image* ProgressBGBar = nullptr;
    TextLabel* ProgressBarText = nullptr;
    Image* Background = nullptr;
    Image* Logo = nullptr;
};

}  // namespace dh
