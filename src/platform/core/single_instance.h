#pragma once
// Class-wide `Instance` of a manager. A component registers itself at creation unless a live one
// is registered; one destroyed with its scene counts as absent, so the next scene's copy takes over.

#include "platform/core/ref.h"

namespace dh {

template <class T>
class SingleInstance {
public:
    static T* Instance() { return instance_.Get(); }

protected:
    // Returns whether `self` became the instance.
    static bool RegisterInstance(T* self) {
        if (instance_.Get() != nullptr) return false;
        instance_ = Ref<T>(self);
        return true;
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace dh
