#pragma once
// The ground under the village: the 44 x 44 grass, the edge around it and the grid of cells shown
// while an item is carried. All of it lies flat on the ground plane and draws before any sprite:
// the edge and the grass first, then the grid, then the items' ground patches (queue 3000), their
// shadows and their pictures.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "village/CoreLink.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace village_sprites {

// The pictures of the ground, tiled.
inline constexpr const char* kGrassTexture = "village/ground/grass.png";
inline constexpr const char* kBorderTexture = "village/ground/border.png";
inline constexpr const char* kGridCellTexture = "village/ground/grid_cell.png";
// Drawing queues of the ground (see-through, so nothing they cover is hidden from the sprites
// standing on them).
inline constexpr int kGroundQueue = 2980;
inline constexpr int kGridQueue = 2990;
// Cells of grass one grass picture covers, cells of edge beyond the ground on each side.
inline constexpr float kGrassTileCells = 4.0f;
inline constexpr float kBorderCells = 8.0f;
// Cells along the shore one edge picture covers (its height spans the edge from the land out).
inline constexpr float kBorderRepeatCells = 16.0f;

// Shows the village core's "Grid" while an item is dragged and hides it when the drag ends
// (the village core's timed showGrid still works in between).
class GroundGridScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> Grid;

protected:
    void LateUpdate() override;

private:
    bool _shownForDrag = false;
    village::CoreLink core_;
};

// Builds the grass and the edge into a new object "Ground", and the cells into `grid` (the scene
// manager's "Grid", kept hidden), with the script that shows it during drags.
platform::GameObject& BuildVillageGround(platform::Scene& scene, platform::GameObject& grid);

}  // namespace village_sprites
