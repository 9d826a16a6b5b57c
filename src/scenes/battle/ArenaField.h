#pragma once
// The field the battle is fought on, as the player sees it: a meadow of mottled grass, a road with
// wheel ruts, pebbles and edge stones down the middle, a fence, trees and bushes along the far
// edge and past it to the horizon, rocks, tufts and flowers low along the near edge. What lies
// flat (the grass's patches, the road, its ruts, pebbles and edge stones, the flowers) is painted
// into the ground's picture; what stands up is one mesh of props. Both are drawn by the ground
// object itself, so the battle's object tree (and its state) stays as it was.
#include "platform/gfx/Image.h"
#include "scenes/battle/FigureKit.h"

namespace scenes::battle {

// Half the road's width (the lane the fighters walk), world units.
inline constexpr float kRoadHalfWidth = 3.0f;
// How finely the ground's picture is painted: texels per world unit (a fighter is some 18
// pixels a unit on a phone, the field some 12 pixels a unit across the screen).
inline constexpr int kGroundTexelsPerUnit = 10;
// The height of the painted ground above the floor, world units.
inline constexpr float kGroundHeight = 0.02f;

// The field's standing props on an arena `length` long (x) and `width` deep (z), centred on the
// origin with the camera on the side of negative z. Props stand only beyond `walkHalfWidth` of
// the middle line, where no fighter goes.
FigureKit fieldKit(float length, float width, float walkHalfWidth);

// The ground's picture of the same arena: column 0 at x = -length / 2, row 0 at z = -width / 2,
// `texelsPerUnit` texels a world unit.
platform::gfx::Image fieldGround(float length, float width, float walkHalfWidth,
                                 int texelsPerUnit = kGroundTexelsPerUnit);

}  // namespace scenes::battle
