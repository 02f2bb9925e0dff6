#pragma once
// Named operations of a component class, so delayed calls and data files can name them
// ("DecreaseTimeScale"). Each class lists its names once, in a static table.

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace dh {

class Component;

class OperationTable {
  public:
    using Fn = void (*)(Component&);
    struct Entry {
        std::string_view name;
        Fn fn;
    };

    OperationTable(std::initializer_list<Entry> entries, const OperationTable* base = nullptr)
        : entries_(entries), base_(base) {}

    // The entry's name is stored with the table, so it outlives the caller's string.
    const Entry* Find(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.name == name) return &e;
        return base_ ? base_->Find(name) : nullptr;
    }

  private:
    std::vector<Entry> entries_;
    const OperationTable* base_;
};

template <class M>
struct MemberClass;
template <class C>
struct MemberClass<void (C::*)()> {
    using type = C;
};

// Adapts a member function to an OperationTable entry:
//   static const OperationTable table{{"Reset", Op<&Enemy::Reset>}};
template <auto Member>
void Op(Component& c) {
    using Class = typename MemberClass<decltype(Member)>::type;
    (static_cast<Class&>(c).*Member)();
}

}  // namespace dh
