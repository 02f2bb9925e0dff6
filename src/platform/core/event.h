#pragma once
// Events with ordered listeners. A listener is a component and one of its member functions (two
// such listeners are the same when both match, however the caller built them), or any function;
// a function may name a component that owns it. Listeners whose component was destroyed are never
// called and are dropped: at the next raise, or when the list has doubled since it was last
// cleared, so a long-lived event (a hub kept across scene loads) does not collect the listeners of
// every component that ever listened.
//
// Raising is synchronous and may nest. A raise calls the listeners present when it began, in the
// order they were added: listeners added during a raise wait for the next one, listeners removed
// during a raise are not called after their removal. Nothing is copied while raising, and dropped
// listeners leave the list only when the outermost raise ends, so a raise allocates nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace dh {

template <class... Args>
class EventOf {
  public:
    using Function = std::function<void(Args...)>;

    template <class T>
    void AddListener(T* target, void (T::*op)(Args...)) {
        Listener l{};
        l.owner = ComponentRef(target);
        l.hasOwner = true;
        l.thunk = &Thunk<T>;
        static_assert(sizeof(op) == kOpSize, "unusual member pointer size");
        std::memcpy(l.op.bytes, &op, kOpSize);
        Add(std::move(l));
    }
    void AddListener(Function fn) {
        Listener l{};
        l.fn = std::move(fn);
        Add(std::move(l));
    }
    void AddListener(const Component* owner, Function fn) {
        Listener l{};
        l.owner = ComponentRef(owner);
        l.hasOwner = true;
        l.fn = std::move(fn);
        Add(std::move(l));
    }

    // Removes the earliest listener with this component and member function.
    template <class T>
    void RemoveListener(T* target, void (T::*op)(Args...)) {
        OpBytes key{};
        std::memcpy(key.bytes, &op, kOpSize);
        const ComponentRef id(target);
        auto same = [&](const Listener& l) {
            return !l.removed && l.thunk == &Thunk<T> && l.owner == id &&
                   std::memcmp(l.op.bytes, key.bytes, kOpSize) == 0;
        };
        for (size_t i = 0; i < listeners_.size(); ++i)
            if (same(listeners_[i])) return Remove(i);
        for (auto it = added_.begin(); it != added_.end(); ++it)
            if (same(*it)) {
                added_.erase(it);
                return;
            }
    }

    void RemoveAllListeners() {
        added_.clear();
        if (raising_ > 0) {
            for (auto& l : listeners_) l.removed = true;
            hasRemoved_ = true;
        } else {
            listeners_.clear();
        }
    }

    void Invoke(Args... args) {
        RaiseScope scope(*this);
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            Listener& l = listeners_[i];  // stable: adds wait in added_ until the raise ends
            if (l.removed) continue;
            if (l.hasOwner) {
                Component* c = l.owner.Get();
                if (!c) {
                    Drop(l);
                    continue;
                }
                if (l.thunk) {
                    l.thunk(*c, l.op, args...);
                    continue;
                }
            }
            if (l.fn) l.fn(args...);
        }
    }

    // Listed entries, including those of destroyed components not dropped yet.
    size_t ListenerCount() const {
        size_t n = added_.size();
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
        ComponentRef owner{};
        bool hasOwner = false;
        bool removed = false;
        void (*thunk)(Component&, const OpBytes&, Args...) = nullptr;
        OpBytes op{};
        Function fn;
    };

    struct RaiseScope {
        EventOf& e;
        explicit RaiseScope(EventOf& ev) : e(ev) { ++e.raising_; }
        ~RaiseScope() {
            if (--e.raising_ > 0) return;
            if (e.hasRemoved_) {
                std::erase_if(e.listeners_, [](const Listener& x) { return x.removed; });
                e.hasRemoved_ = false;
            }
            for (auto& l : e.added_) e.listeners_.push_back(std::move(l));
            e.added_.clear();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
    };

    void Add(Listener l) {
        if (raising_ > 0) {
            added_.push_back(std::move(l));
            return;
        }
        // Amortised clean-up for events that are rarely raised: each pass at least halves the
        // work left before the next one.
        if (listeners_.size() >= compactAt_) {
            std::erase_if(listeners_,
                          [](const Listener& x) { return x.removed || (x.hasOwner && !x.owner); });
            compactAt_ = std::max(kMinCompactAt, 2 * listeners_.size());
        }
        listeners_.push_back(std::move(l));
    }
    // Marks a listener whose owner is gone; it leaves the list when the outermost raise ends.
    void Drop(Listener& l) {
        l.removed = true;
        hasRemoved_ = true;
    }
    void Remove(size_t i) {
        if (raising_ > 0) {
            listeners_[i].removed = true;
            hasRemoved_ = true;
        } else {
            listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    template <class T>
    static void Thunk(Component& c, const OpBytes& bytes, Args... args) {
        void (T::*op)(Args...);
        std::memcpy(&op, bytes.bytes, kOpSize);
        (static_cast<T&>(c).*op)(args...);
    }

    static constexpr size_t kMinCompactAt = 16;

    std::vector<Listener> listeners_, added_;
    size_t compactAt_ = kMinCompactAt;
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
