/*
 * Checks a new time scale before storing it: non-finite input returns early, and -2 is stored as
 * 0.
 */
#include "platform/core/time.h"

#include <cmath>

#include "platform/log/log.h"

namespace dh {

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale)) {
        if (log_ && !saidBadScale_)
            log_->Error("time scale must be a finite number; kept the previous scale");
        saidBadScale_ = true;
        return;
    }
    timeScale_ = scale < 0 ? 0 : scale;
}

}  // namespace dh
