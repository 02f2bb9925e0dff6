#pragma once
// A picture made of filled shapes, drawn by our own code rather than shipped as an image file:
// the interface's icons and the shop's item pictures. A picture lies in the unit square (0..1,
// y up) and is a stack of layers drawn back to front; each layer has one colour and covers the
// union of its shapes less the union of its cut shapes. A renderer rasterises each layer into a
// coverage mask once (edges smoothed from the shapes' signed distances, so one sample per pixel
// is enough) and tints it with the layer's colour times the image's colour.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/vec.h"

namespace dh {

struct PictureShape {
    enum class Kind : uint8_t { Circle, Box, Segment, Polygon, Ring };
    Kind kind = Kind::Circle;
    Vec2 a{0, 0};              // circle, ring: centre; box: centre; segment: first end
    Vec2 b{0, 0};              // box: half size; segment: second end
    float radius = 0;          // circle, ring: radius; box: corner radius; segment: half thickness
    float width = 0;           // ring: half width of its band
    float angle = 0;           // box: turn in radians, anticlockwise
    float from = 0, to = 0;    // ring: the arc from `from` to `to` radians (anticlockwise); equal: whole
    std::vector<Vec2> points;  // polygon corners, either winding

    // Signed distance from `p`: negative inside.
    float Distance(Vec2 p) const;
};

namespace shape {
PictureShape Circle(Vec2 centre, float radius);
PictureShape Box(Vec2 centre, Vec2 halfSize, float cornerRadius = 0, float angle = 0);
PictureShape Segment(Vec2 a, Vec2 b, float halfThickness);
PictureShape Polygon(std::vector<Vec2> points);
PictureShape Ring(Vec2 centre, float radius, float halfWidth, float from = 0, float to = 0);
}  // namespace shape

struct PictureLayer {
    Color color = Color::White();
    std::vector<PictureShape> shapes;
    std::vector<PictureShape> cuts;

    float Distance(Vec2 p) const;
};

struct Picture {
    std::vector<PictureLayer> layers;
};

// The layer's coverage (0 outside, 255 inside) on a size x size grid of pixels over the unit
// square, written row by row from the bottom into `out` with `stride` bytes between rows.
void RasterizeLayer(const PictureLayer& layer, int size, std::span<uint8_t> out, int stride);

}  // namespace dh
