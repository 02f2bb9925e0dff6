// NavArea::FromJson: the arena outline asset (format in nav_area.h).

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/json_reader.h"
#include "platform/nav/internal/plane_geometry.h"
#include "platform/nav/nav_area.h"

namespace dh {
namespace {

// Builds a NavArea from JSON, checking each value as it is read. The small readers test shape and
// range and report a bad value as what was expected and what was found. The outline comes first
// because the area is constructed from it; walls and obstacles are then added to that area. Code
// after a failed check counts on Fail and FailHere not returning.
constexpr const char* kPoint = "[x, z] (an array of 2 numbers)";

// The offending value, short enough for a message.
std::string Found(const JsonReader& node) {
    const auto& raw = node.Raw();
    if (raw.is_array())
        return "an array of " + std::to_string(raw.size()) + (raw.size() == 1 ? " element" : " elements");
    if (raw.is_object()) return "an object";
    std::string text = raw.dump();
    // A dump of 50 characters is cut to its first 40 plus "...", while one of exactly 40 stays
    // whole.
    return text.size() <= 40 ? text : text.substr(0, 40) + "...";
}

Vec2 ReadPoint(const JsonReader& node) {
    // The size is tested before xz[0] and xz[1] are read; [1, 2, 3] is reported as "an array of 3
    // elements".
    if (!node.Raw().is_array() || node.Raw().size() != 2)
        node.FailHere(std::string("expected ") + kPoint + " (found " + Found(node) + ")");
    JsonArray xz = node.AsArray();
    return {xz[0].AsFloat(), xz[1].AsFloat()};
}

Vec2 PointField(const JsonReader& object, std::string_view name) {
    if (!object.Has(name)) object.Fail(name, std::string("expected ") + kPoint + " (missing)");
    return ReadPoint(object.Field(name));
}

float PositiveField(const JsonReader& object, std::string_view name) {
    JsonReader field = object.Field(name);
    float value = field.AsFloat();
    // Negated rather than `value <= 0`, so NaN is refused along with zero and negatives.
    if (!(value > 0)) field.FailHere("expected a number > 0 (found " + Found(field) + ")");
    return value;
}

void ReadObstacle(const JsonReader& obstacle, NavArea& area) {
    // The first shape key found picks the branch, so "circle" takes precedence over "box".
    if (obstacle.Has("circle")) {
        obstacle.OnlyFields({"circle", "radius"});
        Vec2 center = PointField(obstacle, "circle");
        area.AddCircle(center, PositiveField(obstacle, "radius"));
    } else if (obstacle.Has("box")) {
        obstacle.OnlyFields({"box", "size", "yaw"});
        Vec2 center = PointField(obstacle, "box");
        JsonReader size = obstacle.Field("size");
        Vec2 wd = ReadPoint(size);
        if (!(wd.x > 0) || !(wd.y > 0))
            size.FailHere("expected [width, depth], both > 0 (found " + Found(size) + ")");
        area.AddBox(center, wd, obstacle.FloatOr("yaw", 0));
    } else {
        obstacle.FailHere(
            "expected an obstacle: {\"circle\": [x, z], \"radius\": r} or "
            "{\"box\": [x, z], \"size\": [w, d], \"yaw\": degrees}");
    }
}

}  // namespace

NavArea NavArea::FromJson(const JsonReader& json) {
    json.OnlyFields({"floor", "outline", "walls", "obstacles"});
    float floor = json.FloatOr("floor", 0);

    JsonArray points = json.Array("outline");
    std::vector<Vec2> outline;
    outline.reserve(points.Size());
    for (JsonReader point : points) outline.push_back(ReadPoint(point));
    // An empty text means the outline is usable. This has to run before the move below, which
    // gives the points away.
    if (std::string problem = OutlineProblem(outline); !problem.empty()) points.Reader().FailHere(problem);
    NavArea area(std::move(outline), floor);

    if (json.Has("walls")) {
        for (JsonReader wall : json.Array("walls")) {
            wall.OnlyFields({"from", "to"});
            Vec2 from = PointField(wall, "from"), to = PointField(wall, "to");
            // The limit is a squared distance, so ends less than 0.0001 apart count as one point:
            // 0.00005 apart gives 2.5e-9 and fails.
            if (nav::DistanceSquared(from, to) < 1e-8f)
                wall.Fail("to", "expected a point other than \"from\"");
            area.AddWall(from, to);
        }
    }
    if (json.Has("obstacles"))
        for (JsonReader obstacle : json.Array("obstacles")) ReadObstacle(obstacle, area);
    return area;
}

}  // namespace dh
