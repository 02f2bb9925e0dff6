#pragma once
// Keeping the followed fighter in sight: whatever stands between the camera and the fighter's
// chest is cut down to a low stub on its foot (a wall still shows where it runs) or, when it does
// not stand on the floor (a wall's coping, a banner), left out. Decided from the shapes as drawn,
// so only a renderer pays for it; a headless frame does nothing of the kind.

#include "platform/math/vec.h"
#include "platform/render/primitive_mesh.h"

namespace dh {

// The line that must stay clear: from the eye to the fighter's chest, stopping short of the
// fighter so that its own gear and what it stands right against are left alone.
struct SightLine {
    Vec3 from;
    Vec3 to;
    float floor = 0;  // the height of the fighter's feet
};

// The line from `eye` to the fighter standing at `feet`, `height` tall.
SightLine SightLineTo(Vec3 eye, Vec3 feet, float height);
// The point of the fighter that must stay in sight.
Vec3 SightPoint(Vec3 feet, float height);

// One shape as drawn: a MeshRenderer's mesh and size on its object's world pose and scale.
struct SightShape {
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    Vec3 position;
    Quat rotation = Quat::Identity();
    Vec3 size = Vec3::One();
    Vec3 scale = Vec3::One();
};

enum class SightCut {
    Whole,   // clear of the line: drawn as it is
    Stub,    // cut down: the shape's position and size now give the stub
    Hidden,  // in the line and off the floor: not drawn
};

// What of `shape` is drawn with `line` kept clear; a stub changes `shape` to the stub.
SightCut CutForSight(const SightLine& line, SightShape& shape);

}  // namespace dh
