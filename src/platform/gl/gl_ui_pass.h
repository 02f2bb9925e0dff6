#pragma once
// Draws the interface from the world's UI draw list: images (colour, fill bars, radial fills),
// labels in the baked font, and controls with pressed and disabled looks. Screen canvases are
// drawn as laid out; world canvases (over-head bars and labels) are projected through the 3D view
// and drawn flat on top of the scene, facing the camera.

#include <string>

#include "platform/gl/gl_batch2d.h"
#include "platform/gl/gl_math.h"
#include "platform/ui/ui_draw_list.h"

namespace dh {
class World;
class Image;
class TextLabel;
}  // namespace dh

namespace dh::gl {

class UiPass {
public:
    // Starts the program's compile; the font comes next, then Finish waits for the program.
    void Create();
    void SetFont(const Font* font);
    void Finish();
    void Destroy() { batch_.Destroy(); }
    // `viewProj` places world canvases; `hasView` is false when the scene has no camera.
    void Draw(World& world, int width, int height, const Mat4& viewProj, bool hasView);

private:
    struct Box {
        float x0, y0, x1, y1;
    };
    void DrawImage(const Image& image, Box box);
    void DrawLabel(const TextLabel& label, Box box, float unitsToPixels);

    Batch2D batch_;
    UiDrawList list_;
    std::string stripped_;
};

}  // namespace dh::gl
