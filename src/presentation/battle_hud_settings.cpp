/*
 * Lays out the stick and thumb buttons from the saved settings. Sizes and opacities are worked out
 * from the 100 % values on each Apply, so repeated calls do not build up; mirroring changes the
 * rects in place and is done only when the hand changes.
 */
#include "presentation/battle_hud_settings.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/game_settings.h"

namespace dh {

namespace {

// Left for right: the anchors, the pivot and the offset turn about the parent's middle.
void Mirror(RectTransform& rt) {
    const float min = rt.anchorMin.x, max = rt.anchorMax.x;
    // The ends swap as they turn, which keeps min at or below max: 0 to 0.4 becomes 0.6 to 1.
    rt.anchorMin.x = 1 - max;
    rt.anchorMax.x = 1 - min;
    rt.pivot.x = 1 - rt.pivot.x;
    rt.anchoredPosition.x = -rt.anchoredPosition.x;
}

void SetAlpha(RectTransform* rt, float alpha) {
    if (!rt) return;
    if (Image* image = rt->gameObject().GetComponent<Image>()) image->color.a = alpha;
}

}  // namespace

void BattleHudSettings::Start() {
    Apply(GameSettings::Load(world().prefs()));
}

void BattleHudSettings::Apply(const GameSettings& settings) {
    const float size = static_cast<float>(settings.stickSize) / 100;
    const float opacity = static_cast<float>(settings.stickOpacity) / 100;
    if (RectTransform* base = stickBase.Get()) base->sizeDelta = baseSize * size;
    if (RectTransform* knob = stickKnob.Get()) knob->sizeDelta = knobSize * size;
    SetAlpha(stickBase.Get(), baseAlpha * opacity);
    SetAlpha(stickKnob.Get(), knobAlpha * opacity);
    // Mirror undoes itself when run twice, so a repeated call with the same hand must stop here.
    if (settings.leftHanded == mirrored_) return;
    mirrored_ = settings.leftHanded;
    if (RectTransform* area = stickArea.Get()) Mirror(*area);
    if (RectTransform* base = stickBase.Get()) Mirror(*base);
    for (const Ref<RectTransform>& button : thumbButtons)
        if (RectTransform* rt = button.Get()) Mirror(*rt);
}

}  // namespace dh
