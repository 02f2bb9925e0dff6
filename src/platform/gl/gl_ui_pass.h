#pragma once
// Draws the interface from the world's UI draw list: images (rounded boxes with borders, fill
// bars, radial fills, pictures of the world's PictureLibrary baked into the atlas), labels in the
// baked font with their shadow or outline, and controls with pressed and disabled looks. Screen canvases are
// drawn as laid out; world canvases (over-head bars and labels) are projected through the 3D view
// and drawn flat on top of the scene, facing the camera.

#include <cstdint>
#include <string>

#include "platform/gl/gl_batch2d.h"
#include "platform/gl/gl_math.h"
#include "platform/gl/picture_atlas.h"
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
    void Destroy() {
        batch_.Destroy();
        picturesBaked_ = false;  // a new atlas texture has none of the pictures
    }
    // `viewProj` places world canvases; `hasView` is false when the scene has no camera.
    void Draw(World& world, int width, int height, const Mat4& viewProj, bool hasView);

  private:
    struct Box {
        float x0, y0, x1, y1;
    };
    void DrawImage(const Image& image, Box box, float unitsToPixels);
    void DrawBox(float x0, float y0, float x1, float y1, float radius, float border, Color fill, Color edge);
    void DrawLabel(const TextLabel& label, Box box, float unitsToPixels);
    void BakePictures(World& world);

    Batch2D batch_;
    PictureAtlas pictures_;
    uint32_t picturesVersion_ = 0;
    bool picturesBaked_ = false;
    float disc_[4] = {0, 0, 0, 0};
    UiDrawList list_;
    std::string stripped_;
};

}  // namespace dh::gl
