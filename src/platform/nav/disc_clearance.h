#pragma once
// Where a disc (an agent seen from above) fits in an area: inside the outline and clear of walls
// and obstacles. Used for planning (clear lines between corners) and for holding agents in place.

#include "platform/math/vec.h"
#include "platform/nav/nav_area.h"

namespace dh::nav {

// A disc resting exactly against a shape still counts as clear, so an agent that was pushed out
// of an obstacle can plan from where it stands.
inline constexpr float kClearSlack = 0.01f;

// The disc fits at p (within the slack).
bool DiscClear(const NavArea& area, Vec2 p, float radius);
// The disc can slide straight from a to b without touching anything (within the slack).
bool SweepClear(const NavArea& area, Vec2 a, Vec2 b, float radius);
// The pushes of PushIntoClear, shape by shape.
Vec2 PushIntoClearByShapes(const NavArea& area, Vec2 p, float radius, int passes);
// Moves the disc out of walls and obstacles and back inside the outline; `passes` rounds of
// pushes, so corners where two constraints meet settle. Inline: the crowd pushes every agent
// several times a step, and most stand in the open, where a lookup shows every push would
// leave them where they are.
inline Vec2 PushIntoClear(const NavArea& area, Vec2 p, float radius, int passes) {
    if (radius >= 0 && area.clearance().Clearance(p) >= radius) return p;
    return PushIntoClearByShapes(area, p, radius, passes);
}
// The nearest point (as far as a fixed number of pushes finds) where the disc fits.
Vec2 NearestClearPoint(const NavArea& area, Vec2 p, float radius);

}  // namespace dh::nav
