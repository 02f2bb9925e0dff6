#pragma once
// The input switch of a canvas: while this component is enabled (on the canvas's object), touches
// reach the canvas's controls; disabled or absent, they pass through as if the canvas had none.

#include "platform/core/component.h"

namespace dh {

class GraphicRaycaster : public Component {};

}  // namespace dh
