#include "platform/input/haptics.h"

#include "platform/core/world.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace dh {

Haptics& Haptics::Of(World& world) {
    if (auto* haptics = world.GetSystem<Haptics>()) return *haptics;
    return world.AddSystem<Haptics>();
}

void Haptics::Pulse(int milliseconds) {
    if (milliseconds <= 0) return;
    ++pulses_;
#ifdef __EMSCRIPTEN__
    // Phones without a vibrator, and browsers without the call, do nothing.
    EM_ASM(
        {
            if (typeof navigator != = "undefined" && navigator.vibrate) navigator.vibrate($0);
        },
        milliseconds);
#endif
}

}  // namespace dh
