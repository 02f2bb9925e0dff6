#pragma once
// The publisher service objects: a top-level "QXSDK" object holding the ads and analytics
// managers, kept across scene loads. Every scene builder calls this; once the services exist, it
// builds nothing and returns the live root, so the managers started at the splash scene serve
// every later scene.

namespace dh {

class SceneObject;
class World;

SceneObject& BuildServiceObjects(World& world);

}  // namespace dh
