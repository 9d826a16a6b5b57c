#pragma once
// What makes a battle figure stand out from the meadow for every player, whatever their colour
// vision, and tells its side by shape as well as colour:
// - a dark outline round its silhouette: a copy of the figure a little fatter, turned inside out,
//   so only its far side is drawn and it shows as a dark edge round the figure and between its
//   limbs (grass and cloth differ little in colour for some players; dark against mid-green
//   always reads);
// - a base on the ground under its feet, darker than the grass, whose rim is the side's mark: the
//   player's is round, a band of its blue outside the bright ring its fighters stand on; the
//   computer's is a red star of eight teeth.
#include "platform/gfx/MeshData.h"

namespace scenes::battle {

// Where the bright rings the figures stand on begin (FighterFigures), a fighter's and a king's.
inline constexpr float kFighterRingRadius = 1.25f;
inline constexpr float kKingRingRadius = 2.7f;

// How far the outline stands out from the figure, world units (some two pixels on a phone).
inline constexpr float kOutlineWidth = 0.14f;
// The outline's colour.
inline constexpr glm::vec4 kOutlineColour{0.04f, 0.04f, 0.05f, 1.0f};

// The outline of a posed figure's mesh: each corner pushed `width` out along its normal, every
// triangle turned to face inward, all painted kOutlineColour. Triangles smaller than `leastArea`
// (eyes, buckles, hands, studs, whose edges would only thicken the outline) are left out. Each corner
// keeps its part, so the outline follows the figure's limbs.
platform::gfx::MeshData figureOutline(const platform::gfx::MeshData& figure, float width = kOutlineWidth,
                                      float leastArea = 0.04f);

// A side's base under a figure whose bright ring (the player's) starts at `ringRadius`. Flat on
// the ground, facing up, just under the ring.
platform::gfx::MeshData sideBase(bool red, float ringRadius);

// How far the base reaches from the figure's middle, on each side.
float sideBaseRadius(bool red, float ringRadius);

}  // namespace scenes::battle
