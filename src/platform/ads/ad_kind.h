#pragma once
// The full-screen ad kinds of the ad network; the banner has calls of its own.

#include <cstddef>
#include <string_view>

namespace dh {

enum class AdKind : unsigned char { Interstitial, Rewarded, AppOpen };

inline constexpr size_t kAdKindCount = 3;

constexpr std::string_view AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::AppOpen:
            return "app_open";
    }
    return "unknown";
}

}  // namespace dh
