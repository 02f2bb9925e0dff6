/*
 * Builds the picture as a stack of coloured layers, each covering those before it, so the order of
 * the pushes matters. The shapes are mirrored about x = 0.5.
 */
#include "presentation/emblem_picture.h"

#include "platform/ui/picture.h"

namespace dh {

Picture EmblemPicture() {
    using namespace shape;
    constexpr Color kRim = Color::FromBytes(232, 184, 60, 255);
    constexpr Color kField = Color::FromBytes(150, 36, 44, 255);
    constexpr Color kBlade = Color::FromBytes(214, 220, 230, 255);
    constexpr Color kHilt = Color::FromBytes(120, 76, 40, 255);
    const std::vector<Vec2> shield{{0.5f, 0.08f}, {0.80f, 0.26f}, {0.82f, 0.74f},
                                   {0.5f, 0.84f}, {0.18f, 0.74f}, {0.20f, 0.26f}};
    // The same six corners moved inwards: the first goes from y 0.08 to 0.15, which leaves a band
    // of the rim colour around the field.
    const std::vector<Vec2> inner{{0.5f, 0.15f}, {0.74f, 0.30f},  {0.755f, 0.70f},
                                  {0.5f, 0.78f}, {0.245f, 0.70f}, {0.26f, 0.30f}};
    Picture p;
    // Blades first, so the shield hides their middles and the hilts show above and below it.
    p.layers.push_back(
        {kBlade,
         {Segment({0.12f, 0.10f}, {0.88f, 0.94f}, 0.035f), Segment({0.88f, 0.10f}, {0.12f, 0.94f}, 0.035f)},
         {}});
    p.layers.push_back({kRim, {Polygon(shield)}, {}});
    p.layers.push_back({kField, {Polygon(inner)}, {}});
    p.layers.push_back(
        {kRim, {Box({0.5f, 0.47f}, {0.035f, 0.25f}, 0.01f), Box({0.5f, 0.52f}, {0.2f, 0.035f}, 0.01f)}, {}});
    p.layers.push_back(
        {kHilt,
         {Segment({0.12f, 0.10f}, {0.2f, 0.19f}, 0.03f), Segment({0.88f, 0.10f}, {0.8f, 0.19f}, 0.03f)},
         {}});
    // Each bar crosses a blade near (0.2, 0.19) or its mirror (0.8, 0.19), just where the hilt
    // piece ends.
    p.layers.push_back(
        {kRim,
         {Segment({0.14f, 0.25f}, {0.28f, 0.13f}, 0.022f), Segment({0.86f, 0.25f}, {0.72f, 0.13f}, 0.022f)},
         {}});
    return p;
}

}  // namespace dh
