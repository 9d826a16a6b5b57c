#pragma once
// Reading and writing one pixel of an image, as Image::at and Image::set do (rows from the bottom
// up, 0..1 per channel, rounded to the nearest byte), inlined here for the painters' inner loops.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <glm/vec4.hpp>

#include "platform/gfx/Image.h"

namespace village_art {

inline glm::vec4 pixelAt(const platform::gfx::Image& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return glm::vec4(0.0f);
    const uint8_t* p =
        &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

inline void setPixel(platform::gfx::Image& img, int x, int y, const glm::vec4& c) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    uint8_t* p = &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4];
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f));
}

}  // namespace village_art
