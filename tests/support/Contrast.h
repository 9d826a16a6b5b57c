#pragma once
// How far apart two colours are for the eye: the contrast ratio of their relative luminances
// (1 : 1 the same, 21 : 1 black on white; 4.5 : 1 is the least a phone's text needs).
#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>

namespace testing_support {

inline float luminance(glm::vec3 c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

inline float contrast(glm::vec3 a, glm::vec3 b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace testing_support
