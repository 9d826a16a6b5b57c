/*
 * Lists outline corners by stepping an angle around a centre, with y growing downward, so minus a
 * quarter turn points up.
 */
#include "Shapes.h"

#include <cmath>

namespace village_art {

std::vector<glm::vec2> starPoints(glm::vec2 centre, float outer, float inner, int points) {
    std::vector<glm::vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        const float a = -1.5707963f + static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
        // Outer and inner corners alternate: five points give ten corners, 36 degrees apart.
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back(centre + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    return out;
}

std::vector<glm::vec2> dropPoints(glm::vec2 centre, float r, float pointHeight) {
    std::vector<glm::vec2> out;
    out.push_back(centre + glm::vec2(0.0f, -pointHeight));
    // The round part from where the sides leave it, around the bottom.
    const float leave = std::acos(std::min(1.0f, r / pointHeight));  // the tangents from the point
    // With r 1 and pointHeight 2, leave is 60 degrees, and the arc runs 240 degrees from -30
    // through the bottom to 210.
    for (int i = 0; i <= 24; ++i) {
        const float a = -1.5707963f + leave + (6.2831853f - 2.0f * leave) * static_cast<float>(i) / 24.0f;
        out.push_back(centre + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    return out;
}

}  // namespace village_art
