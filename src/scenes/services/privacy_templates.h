#pragma once
// The privacy panel templates: first-run (StartPrivacyPolicy) and menu (MenuPrivacyPolicy), each
// in portrait and landscape. A built panel's root is "Privacy Policy"; under it the hidden
// "Panel" holds a "Window" with the title, body, the consent toggle (its "On" mark is visible
// while consent is on), the policy-page link and the accept button; the menu panel's accept
// button saves and closes ("Save Button") and it has a close button that closes without saving.

#include "platform/core/scene_template.h"

namespace dh {

class QXPrivacyObjectSpawner;
class World;

SceneTemplate StartPrivacyTemplate(bool portrait);
SceneTemplate MenuPrivacyTemplate(bool portrait);

// The "Privacy Canvas" with its spawner holding all four panels; scenes add what else they need.
QXPrivacyObjectSpawner& BuildPrivacyCanvas(World& world);

}  // namespace dh
