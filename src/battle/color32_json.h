#pragma once
// Reading a tint written as [r, g, b, a] bytes.

#include "platform/render/color32.h"

namespace dh {

class JsonReader;

// The node as [r, g, b, a], each 0..255; AssetError naming the field otherwise.
Color32 ReadColor32(const JsonReader& node);

}  // namespace dh
