#pragma once
// The bits of one value read as another type of the same size. std::bit_cast does the same, but
// the standard library of the browser build's toolchain does not have it yet.

#include <cstring>
#include <type_traits>

namespace dh {

template <class To, class From>
To BitCopy(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace dh
