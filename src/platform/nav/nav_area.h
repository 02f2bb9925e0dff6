#pragma once
// The walkable area of one arena: a floor outline on the ground plane, thin walls and solid
// obstacles (round pillars and boxes). Agents keep their whole disc inside the outline and clear
// of walls and obstacles.
//
// Floor points are (x, z) in world metres, held in Vec2 as {x, y = z}.
//
// Asset format (JSON; loaded with AssetLibrary::Get<NavArea>(name) or NavArea::FromJson):
//   {
//     "floor": 0.0,                                     optional: floor height (y), default 0
//     "outline": [[-12, -12], [12, -12], [12, 12], [-12, 12]],
//                                                       required: at least 3 [x, z] points of a
//                                                       simple polygon (convex or not), either
//                                                       winding; no edge may cross another
//     "walls": [{"from": [x, z], "to": [x, z]}],        optional: thin wall segments
//     "obstacles": [                                    optional
//       {"circle": [x, z], "radius": 1.0},              round pillar; radius > 0
//       {"box": [x, z], "size": [w, d], "yaw": 30}      box w wide (its own x) and d deep (its own
//                                                       z), both > 0; yaw in degrees about the
//                                                       vertical, turning +z towards +x like object
//                                                       rotations; optional, default 0
//     ]
//   }
// Unknown fields are errors. Every error reads "<file>: <field>: <expected>", for example
// "arenas/pit.json: outline[2]: expected [x, z] (an array of 2 numbers) (found 7)".

#include <span>
#include <string>
#include <vector>

#include "platform/math/vec.h"
#include "platform/nav/internal/clearance_grid.h"

namespace dh {

class JsonReader;

struct NavCircle {
    Vec2 center;
    float radius = 0;
};

struct NavBox {
    Vec2 center;
    Vec2 half;   // half width (along axisX) and half depth (along axisZ)
    Vec2 axisX;  // unit directions of the box's own x and z on the floor plane
    Vec2 axisZ;
    // The point in the box's own frame.
    Vec2 ToLocal(Vec2 p) const;
    Vec2 ToWorld(Vec2 local) const;
};

struct NavWall {
    Vec2 from;
    Vec2 to;
};

class NavArea {
  public:
    // An unbounded flat floor with nothing on it.
    NavArea() = default;
    // Throws std::invalid_argument unless the outline is a simple polygon with an area.
    explicit NavArea(std::vector<Vec2> outline, float floorY = 0);
    static NavArea Rectangle(Vec2 min, Vec2 max, float floorY = 0);
    // Throws AssetError naming the file and field of the first problem.
    static NavArea FromJson(const JsonReader& json);

    // Sizes must be positive (std::invalid_argument otherwise).
    void AddCircle(Vec2 center, float radius);
    void AddBox(Vec2 center, Vec2 size, float yawDegrees = 0);
    void AddWall(Vec2 from, Vec2 to);

    // False for the unbounded floor.
    bool bounded() const { return !outline_.empty(); }
    float floorY() const { return floorY_; }
    // Counter-clockwise on the floor plane (+x towards +z), whatever the winding given.
    const std::vector<Vec2>& outline() const { return outline_; }
    bool convex() const { return convex_; }
    // Unit normal of edge i (from point i to i + 1), pointing into the floor.
    const std::vector<Vec2>& inwardNormals() const { return inward_; }
    const std::vector<NavCircle>& circles() const { return circles_; }
    const std::vector<NavBox>& boxes() const { return boxes_; }
    const std::vector<NavWall>& walls() const { return walls_; }

    // Whether p lies inside the outline (always, for the unbounded floor).
    bool Contains(Vec2 p) const;
    // Room known to be free round points of the floor, kept up to date as shapes are added.
    const nav::ClearanceGrid& clearance() const { return clearance_; }

  private:
    float floorY_ = 0;
    std::vector<Vec2> outline_;
    bool convex_ = true;
    std::vector<Vec2> inward_;
    std::vector<NavCircle> circles_;
    std::vector<NavBox> boxes_;
    std::vector<NavWall> walls_;
    nav::ClearanceGrid clearance_;
};

// What makes `outline` unusable as a floor outline ("expected ..."), or "" when it is usable.
std::string OutlineProblem(std::span<const Vec2> outline);

}  // namespace dh
