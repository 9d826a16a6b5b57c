#pragma once
// The runner's procedural look: each figure is one mesh of painted pieces (drawn in one call) on
// one lit material. Only looks live here; nothing the runner's rules read.
#include <glm/vec4.hpp>

namespace platform {
class GameObject;
}

namespace scenes::runner {

// Length of one road tile down the road, and its width (three lanes of 3 and the kerbs).
inline constexpr float kTileLength = 104.0f;
inline constexpr float kRoadWidth = 12.0f;

// A road tile from its start to kTileLength ahead along +z: the road with its lane lines and
// kerbs, grass on both sides and trees and rocks along it; `variant` (0 to 2) picks the trees.
void dressTile(platform::GameObject& tile, int variant);
// The runner: a small knight in blue with a white sash, facing down the road.
void dressRunner(platform::GameObject& figure);
// An obstacle on the road: a wooden crate under brambles, or (horned) a stone with thorny shoots.
// Its first renderer draws the growth, whose colour the spawner sets on its material.
void dressCube(platform::GameObject& cube, bool horned);
// A gold coin standing on its edge.
void dressCoin(platform::GameObject& coin);
// The great serpent that closes the road.
void dressSnake(platform::GameObject& snake);
// A far marker: a tall beacon of light on the horizon.
void dressMarker(platform::GameObject& marker);

}  // namespace scenes::runner
