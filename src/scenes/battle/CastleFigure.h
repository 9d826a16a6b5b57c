#pragma once
// A side's castle as the player sees it behind its king: a stone curtain wall with battlements
// and a gate, two round towers under pointed roofs, a tall keep behind them with its banner, and
// the side's marks, the same ones its fighters wear, so the two castles differ in shape and not
// in colour alone: the player's shows round shields with a bright rim (the bright ring of its
// fighters) on its wall, its towers and its banner; the computer's grows bone horns from its
// towers and keep and flies pennants from its towers.
//
// The castle stands a little toward the field and back from the road, so that the follow camera,
// which frames the two kings, shows it whole at every phone's shape from 2:1 to 16:9.
#include <glm/vec3.hpp>

#include "scenes/battle/FigureKit.h"

namespace scenes::battle {

// Where the castle's picture stands from the castle object: `inward` world units toward the
// middle of the field and `back` units behind the road (away from the camera).
inline constexpr float kCastleInward = 7.0f;
inline constexpr float kCastleBack = 7.5f;

// A castle's shapes, laid out around the castle object's own origin (the castle of the player's
// side stands on the left, so its inward is +x; the computer's on the right). The bright parts go
// to Layer::BlueMark, the rest to Layer::Fixed, all on Limb::Root.
FigureKit castleFigure(bool red);

}  // namespace scenes::battle
