/*
 * Cuts a rectangle down to its filled share or to a given aspect ratio.
 */
#include "platform/ui/image.h"

namespace dh {

void Image::SetFillAmount(float amount) {
    // Not-a-number fails the first comparison and so lands on 0.
    fillAmount_ = amount > 0 ? (amount < 1 ? amount : 1.0f) : 0.0f;
}

Rect Image::FilledRect(Rect r) const {
    if (type != ImageType::Filled) return r;
    if (fillMethod == FillMethod::Horizontal) {
        const float w = r.width * fillAmount_;
        // Origin 1 keeps the right edge fixed: x 10, width 200 and fill 0.25 give x 160, width 50.
        return {fillOrigin == 1 ? r.xMax() - w : r.x, r.y, w, r.height};
    }
    if (fillMethod == FillMethod::Vertical) {
        const float h = r.height * fillAmount_;
        return {r.x, fillOrigin == 1 ? r.yMax() - h : r.y, r.width, h};
    }
    return r;
}

Rect FitAspect(Rect r, float aspect) {
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    // Too wide, so height decides: 200 by 100 at aspect 1 becomes 100 by 100, moved right by 50.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

}  // namespace dh
