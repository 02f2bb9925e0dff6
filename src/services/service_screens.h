#pragma once
// Placing the service screens and styling them from the UI settings: a built screen fills the
// object it is placed under; its images get a picture (drawn untinted) or a flat colour, its labels
// colours and an optional font, all from the UI settings as they are at that moment.

#include <string>

#include "platform/math/vec.h"

namespace dh {

class Image;
class QXPrivacyDialogData;
class QXSplashScreenData;
class SceneObject;
class World;
struct QXSDKUISettings;
struct SceneTemplate;

// A copy of the template under `parent`, stretched to fill it at scale 1.
SceneObject& PlaceScreen(World& world, const SceneTemplate& tmpl, SceneObject& parent);

// With a picture: that picture in white; otherwise the image keeps its picture and takes `color`.
void PictureOrColor(Image& image, const std::string& picture, Color color);

void DressPrivacyDialog(QXPrivacyDialogData& data, const QXSDKUISettings& ui);
void DressSplashScreen(QXSplashScreenData& data, const QXSDKUISettings& ui);

}  // namespace dh
