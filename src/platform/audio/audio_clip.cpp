/*
 * Builds clips whose shared data is set once and never changed, and gives a handle without data an
 * empty name.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>
#include <stdexcept>

namespace dh {

AudioClip AudioClip::Make(std::string name, float durationSeconds) {
    // isfinite is needed because NaN passes the < 0 test.
    if (!std::isfinite(durationSeconds) || durationSeconds < 0)
        throw std::invalid_argument("audio clip \"" + name +
                                    "\": length must be a finite number of seconds >= 0");
    AudioClip clip;
    clip.data_ = std::make_shared<const Data>(Data{std::move(name), durationSeconds});
    return clip;
}

const std::string& AudioClip::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

}  // namespace dh
