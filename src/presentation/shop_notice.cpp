/*
 * Show fills in the message, starts a countdown and enlarges the box; Update shrinks the box to
 * normal size, then hides it when the countdown ends. A new message during an old one starts both
 * afresh.
 */
#include "presentation/shop_notice.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace dh {

namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kPopScale = 1.18f;

}  // namespace

void ShopNotice::Show(std::string_view message, std::string_view sprite, Color iconColour) {
    message_.assign(message);
    if (TextLabel* label = text.Get()) label->SetText(message);
    if (Image* image = icon.Get()) {
        image->sprite.assign(sprite);
        image->color = iconColour;
    }
    left_ = seconds;
    if (SceneObject* o = box.Get()) {
        o->SetActive(true);
        o->transform().SetLocalScale({kPopScale, kPopScale, 1});
    }
}

void ShopNotice::Update() {
    if (left_ <= 0) return;
    // Real time: the menu may run slowed or paused, the message still goes.
    left_ -= world().time().unscaledDeltaTime();
    // The countdown has already moved on, so it runs out even without a box.
    SceneObject* o = box.Get();
    if (!o) return;
    if (left_ <= 0) {
        o->SetActive(false);
        return;
    }
    // Progress of the shrink, held at 1 once kPopSeconds have passed. With seconds at 1.6 and
    // 1.525 left, 0.075 has gone, t is 0.5 and the scale is 1.09.
    const float t = std::clamp((seconds - left_) / kPopSeconds, 0.0f, 1.0f);
    const float scale = kPopScale + (1 - kPopScale) * t;
    o->transform().SetLocalScale({scale, scale, 1});
}

bool ShopNotice::showing() const {
    const SceneObject* o = box.Get();
    return o && o->activeInHierarchy();
}

}  // namespace dh
