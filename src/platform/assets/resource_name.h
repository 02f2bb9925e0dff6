#pragma once
// Resource names come from data files ("QXSDK/QX SDK Setting", "levels/chapter1"), so they must
// not reach outside the asset folder, and each file must have exactly one spelling so it is loaded
// once: '/'-separated, no empty, "." or ".." parts, not absolute, no backslashes.

#include <string_view>

namespace dh {

bool IsValidResourceName(std::string_view name);

// What a rejected name should have been, for error messages.
inline constexpr std::string_view kResourceNameRule =
    "a relative resource name inside the asset folder, like \"levels/chapter1\"";

}  // namespace dh
