#include "presentation/damage_number.h"

#include <cmath>
#include <cstdio>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/hit_feedback.h"

namespace dh {

namespace {
// The pop: the number starts this much larger and settles in the first share of its time.
constexpr float kPopScale = 1.4f, kPopShare = 0.15f;
// It is fully there for this share of its time, then fades.
constexpr float kHoldShare = 0.45f;
constexpr float kLeanStep = 18;  // canvas units between successive numbers, away from the bar
constexpr Color kShadow{0.05f, 0.03f, 0.02f, 0.8f};
}  // namespace

void FormatDamage(float amount, char* out, int size) {
    const float tenths = std::round(std::abs(amount) * 10);
    if (std::fmod(tenths, 10.0f) == 0)
        std::snprintf(out, static_cast<size_t>(size), "-%.0f", static_cast<double>(tenths / 10));
    else
        std::snprintf(out, static_cast<size_t>(size), "-%.1f", static_cast<double>(tenths / 10));
}

void DamageNumber::Show(float amount, bool killing) {
    const HitFeedback* feedback = HitFeedback::Instance(world());
    if (!feedback || !feedback->feel.damageNumbers.enabled) return;
    const auto& look = feedback->feel.damageNumbers;
    TextLabel* shadow = gameObject().GetComponent<TextLabel>();
    const SceneObject* faceObject = gameObject().Child(0);
    TextLabel* face = faceObject ? faceObject->GetComponent<TextLabel>() : nullptr;
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!shadow || !face || !rect) return;
    char text[24];
    FormatDamage(amount, text, sizeof text);
    const float size = look.fontSize * (killing ? 1.3f : 1.0f);
    for (TextLabel* label : {shadow, face}) {
        label->SetText(text);
        label->fontSize = size;
    }
    colour_ = killing ? look.killColour : look.colour;
    shadowColour_ = kShadow;
    face->color = colour_;
    shadow->color = shadowColour_;
    // Earlier indicators on the same canvas: this one leans the next step along.
    const SceneObject* canvas = gameObject().parent();
    const size_t earlier = canvas ? canvas->childCount() : 0;
    start_ = rect->anchoredPosition + Vec2{kLeanStep * static_cast<float>(earlier % 3), 0};
    rect->anchoredPosition = start_;
    shadow_ = shadow;
    face_ = face;
    rect_ = rect;
    seconds_ = look.seconds;
    rise_ = feedback->ReducedMotion() ? 0 : look.rise;
    age_ = 0;
    animating_ = true;
}

void DamageNumber::Update() {
    if (!animating_) return;
    TextLabel* shadow = shadow_.Get();
    TextLabel* face = face_.Get();
    RectTransform* rect = rect_.Get();
    if (!shadow || !face || !rect) return;
    age_ += world().time().unscaledDeltaTime();
    const float t = Clamp01(age_ / seconds_);
    const float out = 1 - (1 - t) * (1 - t);
    rect->anchoredPosition = start_ + Vec2{0, rise_ * out};
    const float pop = rise_ > 0 && t < kPopShare ? kPopScale - (kPopScale - 1) * t / kPopShare : 1;
    transform().SetLocalScale(Vec3::One() * pop);
    const float shown = t < kHoldShare ? 1 : 1 - (t - kHoldShare) / (1 - kHoldShare);
    face->color = colour_;
    face->color.a *= shown;
    shadow->color = shadowColour_;
    shadow->color.a *= shown;
    if (t >= 1) {
        face->color.a = shadow->color.a = 0;
        animating_ = false;
        finished_ = true;
        SetEnabled(false);  // a battle leaves many behind; they cost nothing once done
    }
}

}  // namespace dh
