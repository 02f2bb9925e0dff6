/*
 * Reads the plate's built height and colours once in Awake and works from those copies ever after.
 * SetAlpha scales the stored colours, not the current ones, so repeated fades do not compound: a
 * built alpha of 0.5 at 0.4 gives 0.2, and 1 brings back 0.5.
 */
#include "presentation/overhead_plate.h"

#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace dh {

void OverheadPlate::Awake() {
    restHeight_ = transform().localPosition().y;
    if (const Image* i = barBack.Get()) restBack_ = i->color;
    if (const Image* i = barFill.Get()) restFill_ = i->color;
    if (const Image* i = labelPlate.Get()) restPlate_ = i->color;
    if (const TextLabel* l = label.Get()) restLabel_ = l->color;
}

void OverheadPlate::LateUpdate() {
    // A missing label counts as hidden, so its plate is switched off too.
    const TextLabel* l = label.Get();
    Image* plate = labelPlate.Get();
    if (!plate) return;
    const bool shown = l && l->gameObject().activeSelf();
    if (plate->gameObject().activeSelf() != shown) plate->gameObject().SetActive(shown);
    if (!shown) SetEnabled(false);  // a fallen enemy's label does not come back
}

void OverheadPlate::SetAlpha(float alpha) {
    // alpha_ starts at 1, which matches the colours as built, so an unfaded plate writes nothing.
    if (alpha == alpha_) return;
    alpha_ = alpha;
    auto faded = [alpha](Color c) {
        c.a *= alpha;
        return c;
    };
    if (Image* i = barBack.Get()) i->color = faded(restBack_);
    if (Image* i = barFill.Get()) i->color = faded(restFill_);
    if (Image* i = labelPlate.Get()) i->color = faded(restPlate_);
    if (TextLabel* l = label.Get()) l->color = faded(restLabel_);
}

}  // namespace dh
