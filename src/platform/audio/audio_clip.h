#pragma once
// A sound by name and length. Clips are shared handles: copying one is cheap and never allocates,
// so sources can take and drop clips every frame. Two handles are equal when they name the same
// clip (not merely the same name).

#include <memory>
#include <string>

namespace dh {

class AudioClip {
  public:
    // No clip: empty name, zero length; playing it does nothing.
    AudioClip() = default;
    // Throws std::invalid_argument for a negative or non-finite length.
    static AudioClip Make(std::string name, float durationSeconds);

    explicit operator bool() const { return data_ != nullptr; }
    const std::string& name() const;
    float duration() const { return data_ ? data_->duration : 0.0f; }

    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data_ == b.data_; }

  private:
    struct Data {
        std::string name;
        float duration;
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace dh
