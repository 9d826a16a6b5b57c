// The ground under the village: drawn before every sprite, its grid shown while an item is dragged.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "SpritesFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "village/CameraEvent.h"
#include "village/GroundGrid.h"
#include "village_sprites/VillageGround.h"

// Builds the ground around a fresh grid object and checks the result through its renderers and
// meshes. The first test hands that grid to the manager's links, drags a barrack through the
// selection and watches the grid switch on and off, then compares the render queues of grass, grid
// and item quads. The second finds the border among the ground's children and measures its
// corners, texture coordinates and triangle directions against the grass. In both, the grid object
// must exist before the ground is built, since the builder takes it as an argument.
TEST_F(SpritesFixture, TheGridShowsWhileAnItemIsDraggedAndTheGroundDrawsFirst) {
    buildDrawn();
    platform::Scene& scene = runtime->scene();
    platform::GameObject& grid = scene.createObject("Grid");
    // Starts hidden, so that seeing it active later can be put down to the drag.
    grid.setActive(false);
    platform::GameObject& ground = village_sprites::BuildVillageGround(scene, grid);
    // Set before the drag starts, as this is the object the drag is expected to show and hide.
    manager().links.grid = &grid;
    runtime->step();
    EXPECT_FALSE(grid.activeSelf());

    BaseItemScript* barrack = itemsNamed("Barrack").front();
    CameraEvent touch;
    touch.point = barrack->GetCenterPosition();
    touch.baseItem = barrack;
    manager().selection().onItemDragStart(touch);
    runtime->step();
    EXPECT_TRUE(grid.activeSelf());
    manager().selection().onItemDragStop(touch);
    runtime->step();
    EXPECT_FALSE(grid.activeSelf());

    // Every quad of the village draws above the grass and the grid.
    const int grass = ground.getComponent<platform::MeshRenderer>()->sharedMaterial->renderQueue;
    const int cells = grid.getComponent<platform::MeshRenderer>()->sharedMaterial->renderQueue;
    // A lower queue draws earlier: grass, then grid, then the items.
    EXPECT_LT(grass, cells);
    for (BaseItemScript* item : manager().items().all()) {
        for (const auto& quad : rendererOf(*item).GetRenderQuads()) {
            // A quad without a texture material has no queue to compare and is passed over.
            if (quad->GetTextureMaterial()) {
                EXPECT_GT(quad->GetTextureMaterial()->renderQueue, cells);
            }
        }
    }
}

// The edge is one band around the ground: the picture's land side lies along the ground, its water
// side along the outer rim, each picture covers kBorderRepeatCells along the shore, and every
// triangle faces up as the grass does.
TEST_F(SpritesFixture, TheEdgeRunsAlongTheShoreFromTheLandOutToTheWater) {
    platform::Scene& scene = runtime->scene();
    platform::GameObject& grid = scene.createObject("Grid");
    platform::GameObject& ground = village_sprites::BuildVillageGround(scene, grid);
    const platform::GameObject* edge = nullptr;
    // The border is found by name among the direct children; the ground's own renderer holds the
    // grass.
    for (const platform::Transform* child : ground.transform().children()) {
        if (child->gameObject().name() == "GroundBorder") edge = &child->gameObject();
    }
    ASSERT_NE(edge, nullptr);
    const auto& data = edge->getComponent<platform::MeshRenderer>()->mesh->data();
    const auto side = static_cast<float>(GroundGrid::nodeWidth);
    const float b = village_sprites::kBorderCells;
    // Stops here on a different mesh; with no vertices the loop below would pass without checking
    // anything.
    ASSERT_EQ(data.vertices.size(), 16u);
    for (const auto& vertex : data.vertices) {
        const float x = vertex.position.x, z = vertex.position.z;
        const bool onGround = x >= -0.01f && x <= side + 0.01f && z >= -0.01f && z <= side + 0.01f;
        // The largest overshoot past any of the four sides must equal the border width b. The
        // outer corner (-b, side + b) overshoots by b twice and gives b, while (0, 0) gives 0 and
        // counts as ground.
        const bool onRim = std::abs(std::max(std::max(-x, x - side), std::max(-z, z - side)) - b) < 0.01f;
        EXPECT_TRUE(onGround || onRim) << x << " " << z;
        EXPECT_FLOAT_EQ(vertex.uv.y, onGround ? 1.0f : 0.0f) << x << " " << z;
        // The u coordinate is the distance along the shore divided by the repeat length, so x =
        // kBorderRepeatCells has u = 1. Sides running along z are measured by z instead.
        const bool alongX = std::abs(vertex.uv.x * village_sprites::kBorderRepeatCells - x) < 0.01f;
        const bool alongZ = std::abs(vertex.uv.x * village_sprites::kBorderRepeatCells - z) < 0.01f;
        EXPECT_TRUE(alongX || alongZ) << x << " " << z;
    }
    // The y part of the cross product of two triangle edges; its sign tells which way the winding
    // faces. Edges (1,0,0) and (0,0,1), in that order, give -1.
    auto facing = [&](const auto& mesh, std::size_t t) {
        const glm::vec3 a = mesh.vertices[mesh.indices[t]].position, c = mesh.vertices[mesh.indices[t + 1]].position,
                        d = mesh.vertices[mesh.indices[t + 2]].position;
        return glm::cross(c - a, d - a).y;
    };
    const auto& grass = ground.getComponent<platform::MeshRenderer>()->mesh->data();
    // The grass's first triangle sets the expected sign, so the test fixes no winding convention
    // of its own.
    const bool grassUp = facing(grass, 0) > 0.0f;
    for (std::size_t t = 0; t < data.indices.size(); t += 3) EXPECT_EQ(facing(data, t) > 0.0f, grassUp) << t;
}
