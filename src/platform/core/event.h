#pragma once
// Events with ordered listeners. A listener is one component and one of its member functions; two
// listeners are the same when both match, however the caller built them. Listeners whose component
// was destroyed stay listed and are skipped. Raising is synchronous and may nest.

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace dh {

template <class... Args>
class EventOf {
public:
    template <class T>
    void AddListener(T* target, void (T::*op)(Args...)) {
        listeners_.push_back(Make(target, op));
    }

    // Removes the earliest listener with this component and operation.
    template <class T>
    void RemoveListener(T* target, void (T::*op)(Args...)) {
        Listener key = Make(target, op);
        for (size_t i = 0; i < listeners_.size(); ++i) {
            if (!listeners_[i].removed && Same(listeners_[i], key)) {
                if (raising_ > 0) {
                    listeners_[i].removed = true;  // compacted once the outermost raise ends
                    hasRemoved_ = true;
                } else {
                    listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return;
            }
        }
    }

    void RemoveAllListeners() {
        if (raising_ > 0) {
            for (auto& l : listeners_) l.removed = true;
            hasRemoved_ = true;
        } else {
            listeners_.clear();
        }
    }

    // Calls the listeners present when the raise began, in the order they were added.
    void Invoke(Args... args) {
        ++raising_;
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            const Listener l = listeners_[i];  // copy: a nested add may reallocate
            if (l.removed) continue;
            if (Component* c = ComponentSlots().Get(l.target)) l.thunk(*c, l.op, args...);
        }
        if (--raising_ == 0 && hasRemoved_) {
            std::erase_if(listeners_, [](const Listener& x) { return x.removed; });
            hasRemoved_ = false;
        }
    }

    // Entries listed, including those of destroyed components.
    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& l : listeners_) n += l.removed ? 0 : 1;
        return n;
    }

private:
    using AnyMember = void (Component::*)();
    static constexpr size_t kOpSize = sizeof(AnyMember);
    struct OpBytes {
        alignas(AnyMember) unsigned char bytes[kOpSize];
    };
    struct Listener {
        ComponentId target;
        void (*thunk)(Component&, const OpBytes&, Args...);
        OpBytes op;
        bool removed = false;
    };

    template <class T>
    static Listener Make(T* target, void (T::*op)(Args...)) {
        static_assert(sizeof(op) == kOpSize, "unusual member pointer size");
        Listener l{};
        l.target = target ? target->id() : ComponentId{};
        l.thunk = &Thunk<T>;
        std::memcpy(l.op.bytes, &op, kOpSize);
        return l;
    }

    template <class T>
    static void Thunk(Component& c, const OpBytes& bytes, Args... args) {
        void (T::*op)(Args...);
        std::memcpy(&op, bytes.bytes, kOpSize);
        (static_cast<T&>(c).*op)(args...);
    }

    static bool Same(const Listener& a, const Listener& b) {
        return a.target == b.target && a.thunk == b.thunk && std::memcmp(a.op.bytes, b.op.bytes, kOpSize) == 0;
    }

    std::vector<Listener> listeners_;
    int raising_ = 0;
    bool hasRemoved_ = false;
};

using Event = EventOf<>;
using IntEvent = EventOf<int32_t>;
using FloatEvent = EventOf<float>;
using BoolEvent = EventOf<bool>;
using SceneObjectEvent = EventOf<ObjectRef>;
using Vector3Event = EventOf<Vec3>;

}  // namespace dh
