#pragma once
// The shapes of the arena's figures, drawn about three times the size of the bodies the battle
// moves, so that a fighter stands out on a phone when the camera frames the whole lane: each kind
// with its own silhouette (sword and shield, bow and quiver, staff and hat, hammer, axe, mace),
// skeletons built of bones, and two kings in robes and crowns. Cloth wears the side's colour; the
// player's figures stand on a bright ring and the computer's wear horns and a pennant.
#include <array>
#include <glm/vec3.hpp>

#include "progression/CardCatalogue.h"
#include "scenes/battle/FigureKit.h"

namespace scenes::battle {

// Where the limbs of a fighter's template stand at rest (the objects that carry the shapes).
inline constexpr std::array<glm::vec3, kLimbCount> kFighterLimbOrigins{{
    {0.0f, 0.0f, 0.0f},     // the fighter itself
    {0.0f, 0.9f, 0.0f},     // "Body"/"BodyMesh"
    {0.0f, 1.65f, 0.0f},    // "Body"/"Head"
    {0.45f, 1.1f, -0.4f},   // "ArmR"/"ArmMesh"
    {-0.18f, 0.23f, 0.0f},  // "LegL"/"LegMesh"
    {0.18f, 0.23f, 0.0f},   // "LegR"/"LegMesh"
}};

// A king's: the whole figure hangs from "Body"/"Robe" (kept upright, see StandUpright), only the
// kicking leg from "KickLeg"/"LegMesh" (the LegL slot).
inline constexpr std::array<glm::vec3, kLimbCount> kKingLimbOrigins{{
    {0.0f, 0.0f, 0.0f},   // the king itself
    {0.0f, 1.5f, 0.0f},   // "Body"/"Robe"
    {0.0f, 2.75f, 0.0f},  // "Body"/"Head"
    {0.0f, 3.25f, 0.0f},  // "Body"/"Crown"
    {0.4f, 0.4f, 0.0f},   // "KickLeg"/"LegMesh"
    {0.0f, 0.0f, 0.0f},   // (unused)
}};

// How tall the figures stand, world units (the bars float above these).
inline constexpr float kFighterFigureHeight = 6.0f;
inline constexpr float kKingFigureHeight = 9.0f;

// One fighter's figure, by its look, built for the battle or a close view (made once per look
// and detail, then shared).
const FigureKit& fighterFigure(const progression::FighterLook& look, FigureDetail detail = FigureDetail::Battle);
// The king's figure (both kings; the side shows in cloth and marks), built for the battle or as
// the hull its outline is made from.
const FigureKit& kingFigure(FigureDetail detail = FigureDetail::Battle);

}  // namespace scenes::battle
