#pragma once
// The clock of the service waits (the splash before an app-open ad, the ad's own delay): game
// time, except that while the game is paused (time scale 0) they run on real time, so a return to
// the foreground into a paused battle does not leave the player under a splash that cannot end.

#include "platform/core/time.h"

namespace dh {

inline float ServiceDeltaTime(const Time& time) {
    return time.timeScale() > 0 ? time.deltaTime() : time.unscaledDeltaTime();
}

}  // namespace dh
