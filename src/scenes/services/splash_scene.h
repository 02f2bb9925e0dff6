#pragma once
// The first scene, "QX_SplashScreen": the publisher services start here and stay for the whole
// run; the first-run privacy panel is built here when it is needed, above the splash screen.

namespace dh {

class World;

void BuildSplashScene(World& world);

}  // namespace dh
