#pragma once
// A picture or a plain rectangle of colour. Fill bars are Filled images whose fill fraction shows
// a value; the fraction is kept within [0, 1], so values past either end show empty or full.
// `sprite` names a picture of the world's PictureLibrary (icons, item pictures); one it does not
// hold draws the rectangle of colour. Rectangles may have rounded corners and a border, and a
// picture may sit on a plate, which is how an icon button is one image.

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"

namespace dh {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    // Resource name of the picture; empty draws a rectangle of `color`. The picture is tinted by
    // `color` (white shows it untinted).
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0
    // bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Draw the picture at its own aspect ratio, centred in the rectangle (see FitAspect).
    bool preserveAspect = false;
    // Canvas units. The radius is held to half the shorter side.
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor{0, 0, 0, 0};
    // Behind a picture: a rectangle of this colour (with the corners and border above), the picture
    // inset on it by `picturePadding` canvas units. Clear: the picture alone.
    Color plateColor{0, 0, 0, 0};
    float picturePadding = 0;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; not-a-number counts as 0.
    void SetFillAmount(float amount);

    // The part of `rect` a Filled image shows with a horizontal or vertical fill; `rect` itself for
    // other types and for radial fills (which a renderer cuts as a pie).
    Rect FilledRect(Rect rect) const;

  private:
    float fillAmount_ = 1;
};

// The largest rectangle with width / height = aspect, centred in `rect`; `rect` for aspect <= 0.
Rect FitAspect(Rect rect, float aspect);

}  // namespace dh
