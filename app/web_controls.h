#pragma once
// duelhall.controls(): where a finger reaches each named control of the scene on screen, for
// browser tests that tap them. Only controls that are active and reachable by a touch are listed;
// rectangles are CSS pixels from the viewport's top-left corner. Worked out only when asked.

#include <string>

#include "web_page.h"

namespace dh {
class World;
}

namespace dh::web {

// A JSON object keyed by short control name: {x, y, width, height, tapX, tapY}, the tap point
// being the centre or, when something lies over the centre, the nearest point that still reaches it.
std::string ControlsJson(const World& world, const CanvasSize& canvas);

}  // namespace dh::web
