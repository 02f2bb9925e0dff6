#pragma once
// The publisher service objects: a top-level "QXSDK" object holding the service root, the service
// event hub, the ads and analytics managers and the splash screen ("QXSDK/Splash Canvas"), kept
// across scene loads. Every scene builder calls this; once the services exist, it builds nothing
// and returns the live root, so the managers started at the splash scene serve every later scene
// and their hub handlers are on the hub later scenes raise on.

namespace dh {

class SceneObject;
class World;

// Drawn above the game; the privacy panels go above the splash (kPrivacyCanvasOrder).
inline constexpr int kSplashCanvasOrder = 900;
inline constexpr int kPrivacyCanvasOrder = 1000;

SceneObject& BuildServiceObjects(World& world);

// A screen canvas for a service screen, at the given stacking order.
SceneObject& BuildServiceCanvas(World& world, const char* name, int sortingOrder,
                                SceneObject* parent = nullptr);

}  // namespace dh
