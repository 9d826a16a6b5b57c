#pragma once
// The field the battle is fought on, as the player sees it: a meadow of mottled grass, a road with
// wheel ruts, pebbles and edge stones down the middle, a fence, trees and bushes along the far
// edge and past it to the horizon, rocks and flowers low along the near edge. Pure looks, one mesh
// drawn by the ground object itself, so the battle's object tree (and its state) stays as it was.
#include "scenes/battle/FigureKit.h"

namespace scenes::battle {

// Half the road's width (the lane the fighters walk), world units.
inline constexpr float kRoadHalfWidth = 3.0f;

// The field's shapes on an arena `length` long (x) and `width` deep (z), centred on the origin
// with the camera on the side of negative z. Props stand only beyond `walkHalfWidth` of the
// middle line, where no fighter goes.
FigureKit fieldKit(float length, float width, float walkHalfWidth);

}  // namespace scenes::battle
