/*
 * Stateless helpers: one projects a world point to the screen, one measures the turn between two
 * rays, and two check typed text by regex, handing it back whole or replacing it with "0".
 */
#include "village/Utilities.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "platform/render/Camera.h"

glm::vec2 Utilities::GetScreenPosition(glm::vec3 position) {
    if (const platform::Camera* camera = platform::Camera::main()) {
        const glm::vec3 screen = camera->WorldToScreenPoint(position);
        return {screen.x, screen.y};
    }
    return {position.x, position.z};
}

float Utilities::ClockwiseAngleOf3Points(glm::vec2 A, glm::vec2 B, glm::vec2 C) {
    const glm::vec2 a = A - B;
    const glm::vec2 c = C - B;
    const double aa = static_cast<double>(a.x) * a.x + static_cast<double>(a.y) * a.y;
    const double cc = static_cast<double>(c.x) * c.x + static_cast<double>(c.y) * c.y;
    const double d = std::sqrt(aa * cc);
    // A or C on B leaves a ray without direction, and the division below would be by zero.
    if (d < 1e-15) {
        return 0.0f;
    }
    const double dot = static_cast<double>(a.x) * c.x + static_cast<double>(a.y) * c.y;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    const double cosine = std::clamp(dot / d, -1.0, 1.0);
    const float angle = static_cast<float>(std::acos(cosine)) * 57.29578f;
    const float cross = a.x * c.y - a.y * c.x;
    // With y up, a negative cross product means C lies clockwise of A: rays (0, 1) and (1, 0) give
    // cross -1 and 90 degrees; swapped, they give -90, then 270.
    float result = (cross >= 0.0f ? -1.0f : 1.0f) * angle;
    if (result < 0.0f) {
        result += 360.0f;
    }
    return result;
}

std::string Utilities::CleanStringForFloat(const std::string& input) {
    if (input.empty()) {
        return "";
    }
    static const std::regex number("^-?[0-9]*(?:\\.[0-9]*)?$");
    return std::regex_match(input, number) ? input : "0";
}

std::string Utilities::CleanStringForInt(const std::string& input) {
    if (input.empty()) {
        return "";
    }
    static const std::regex whole("([-+]?[0-9]+)");
    // A search, not a full match: "abc12" passes here, while the float check turns it into "0".
    return std::regex_search(input, whole) ? input : "0";
}
