/*
 * Reads a figure's side from its tag at Start() and puts on that side's meshes and marks.
 */
#include "scenes/battle/SideMarks.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/core/GameObject.h"

namespace scenes::battle {

bool isRedTag(const std::string& tag) {
    std::string lower(tag);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("red") != std::string::npos;
}

glm::vec4 SideMarks::clothColour(bool red) {
    return red ? glm::vec4(0.88f, 0.17f, 0.13f, 1.0f) : glm::vec4(0.18f, 0.42f, 0.98f, 1.0f);
}

void SideMarks::Start() { dress(isRedTag(gameObject().tag())); }

// Index 0 of looks and outlines is the player's, 1 the computer's. It can be called again to
// change sides, but a call made before Start() is replaced by the tag's side.
void SideMarks::dress(bool red) {
    red_ = red;
    dressed_ = true;
    if (figure) figure->mesh = looks[red ? 1 : 0];
    if (outline) outline->mesh = outlines[red ? 1 : 0];
    for (auto& mark : blueMarks) {
        if (mark) mark->setEnabled(!red);
    }
}

}  // namespace scenes::battle
