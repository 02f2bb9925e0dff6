/*
 * Decodes captured frames into packed RGB bytes and measures how much of a frame is near a given
 * colour, so tests can judge pictures without a reference image.
 */
#include "xvfb_game.h"

#include <cstdlib>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace xvfb {

Picture LoadPicture(const std::string& path) {
    Picture p;
    int channels = 0;
    // The 3 forces RGB output whatever the file holds, which the three-byte strides rely on.
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
    if (!data) return p;
    p.rgb.assign(data, data + static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 3);
    stbi_image_free(data);
    return p;
}

double ColourShare(const Picture& p, int r, int g, int b, int tolerance) {
    if (p.rgb.empty()) return 0;
    size_t near = 0;
    for (size_t i = 0; i + 2 < p.rgb.size(); i += 3)
        near += std::abs(p.rgb[i] - r) <= tolerance && std::abs(p.rgb[i + 1] - g) <= tolerance &&
                std::abs(p.rgb[i + 2] - b) <= tolerance;
    return static_cast<double>(near) / static_cast<double>(p.rgb.size() / 3);
}

}  // namespace xvfb
