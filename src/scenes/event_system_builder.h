#pragma once
// The "EventSystem" object every scene with an interface has: it sizes the drag threshold to the
// screen's pixel density when it is created, so a tap travels as far on a dense phone screen as on
// a coarse one before it counts as a drag.

namespace dh {

class World;

void BuildEventSystem(World& world);

}  // namespace dh
