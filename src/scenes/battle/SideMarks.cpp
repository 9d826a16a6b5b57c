/*
 * Shows which side a figure belongs to: its tag picks red or blue, the cloth parts take that
 * side's material, and only that side's marks stay enabled. Dressing again switches the figure
 * over, as each call sets both groups of marks.
 */
#include "scenes/battle/SideMarks.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/gfx/Material.h"

namespace scenes::battle {

namespace gfx = platform::gfx;

namespace {

std::shared_ptr<gfx::Material> clothMaterial(bool red) {
    // Both materials are made once, on the first call, and shared by the figures of a side.
    static const auto blue = gfx::Material::lit("BattleClothBlue", SideMarks::clothColour(false));
    static const auto redCloth = gfx::Material::lit("BattleClothRed", SideMarks::clothColour(true));
    return red ? redCloth : blue;
}

}  // namespace

bool isRedTag(const std::string& tag) {
    std::string lower(tag);
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("red") != std::string::npos;
}

glm::vec4 SideMarks::clothColour(bool red) {
    return red ? glm::vec4(0.88f, 0.17f, 0.13f, 1.0f) : glm::vec4(0.18f, 0.42f, 0.98f, 1.0f);
}

void SideMarks::Start() { dress(isRedTag(gameObject().tag())); }

void SideMarks::dress(bool red) {
    red_ = red;
    dressed_ = true;
    for (auto& part : cloth) {
        if (part) part->sharedMaterial = clothMaterial(red);
    }
    for (auto& mark : blueMarks) {
        if (mark) mark->setEnabled(!red);
    }
    for (auto& mark : redMarks) {
        if (mark) mark->setEnabled(red);
    }
}

}  // namespace scenes::battle
