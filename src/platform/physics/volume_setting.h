#pragma once
// A field that shapes a volume (size, centre, trigger flag): reads and assigns like a T, and tells
// its volume when an assignment changes it, so that a fixed step tests the volumes whose settings
// changed without looking at the others.

namespace dh {

class Collider;
// Defined with Collider: queues the volume for the next fixed step.
void NoteSettingChanged(Collider& volume);

template <class T>
class VolumeSetting {
  public:
    VolumeSetting(Collider& owner, T value) : owner_(owner), value_(value) {}
    VolumeSetting(const VolumeSetting&) = delete;
    // Copies the value only; the setting stays with its own volume.
    VolumeSetting& operator=(const VolumeSetting& other) { return *this = other.value_; }
    VolumeSetting& operator=(T value) {
        if (!(value == value_)) {
            value_ = value;
            NoteSettingChanged(owner_);
        }
        return *this;
    }

    operator T() const { return value_; }
    T value() const { return value_; }

  private:
    Collider& owner_;
    T value_;
};

}  // namespace dh
