/*
 * Maps progress to an eased fraction or to a fading sine offset.
 */
#include "platform/tween/internal/tween_curves.h"

#include <cmath>

namespace dh {

float EaseOutQuad(float u) {
    u = Clamp01(u);
    return u * (2 - u);
}

Vec3 PunchOffset(Vec3 punch, float u, int vibrato, float elasticity) {
    // Written as a negated test so that NaN progress also gives no offset.
    if (!(u > 0) || u >= 1) return Vec3::Zero();
    float wave = std::sin(2 * kPi * static_cast<float>(vibrato < 1 ? 1 : vibrato) * u);
    if (wave < 0) wave *= Clamp01(elasticity);
    return punch * (wave * (1 - u));
}

}  // namespace dh
