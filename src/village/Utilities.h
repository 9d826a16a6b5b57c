#pragma once
// Small helpers shared across the village.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class Utilities {
public:
    // A world point in screen pixels (x, y) through the main camera; without a camera, the ground
    // seen from straight above (x, z).
    static glm::vec2 GetScreenPosition(glm::vec3 position);

    // The angle at B from the ray B->A to the ray B->C, in degrees, measured clockwise, in
    // [0, 360); 0 when A or C coincides with B. Points are 2D screen coordinates.
    static float ClockwiseAngleOf3Points(glm::vec2 A, glm::vec2 B, glm::vec2 C);

    // Authoring text checks: an empty input gives ""; a number like "-12.5" or "3." is returned
    // unchanged; anything else gives "0".
    static std::string CleanStringForFloat(const std::string& input);
    // An empty input gives ""; an input containing a whole number anywhere is returned
    // unchanged; anything else gives "0".
    static std::string CleanStringForInt(const std::string& input);
};
