#pragma once
// Where the ad network places a banner. The values are the ones designers write in the service
// settings, so they must not be renumbered.

namespace dh {

enum class BannerPosition : int {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

}  // namespace dh
