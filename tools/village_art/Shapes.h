#pragma once
// Flat shapes of the interface and icons.
#include <vector>

#include <glm/vec2.hpp>

namespace village_art {

// The corners of an n-pointed star, the first point straight up.
std::vector<glm::vec2> starPoints(glm::vec2 centre, float outer, float inner, int points = 5);
// The outline of a drop hanging from its point at the top, its round part of radius r at `centre`.
std::vector<glm::vec2> dropPoints(glm::vec2 centre, float r, float pointHeight);

}  // namespace village_art
