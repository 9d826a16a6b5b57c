// The ground under the village: drawn before every sprite, its grid shown while an item is dragged.
#include "SpritesFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "village/CameraEvent.h"
#include "village_sprites/VillageGround.h"

TEST_F(SpritesFixture, TheGridShowsWhileAnItemIsDraggedAndTheGroundDrawsFirst) {
    buildDrawn();
    platform::Scene& scene = runtime->scene();
    platform::GameObject& grid = scene.createObject("Grid");
    grid.setActive(false);
    platform::GameObject& ground = village_sprites::BuildVillageGround(scene, grid);
    manager().Grid = &grid;
    runtime->step();
    EXPECT_FALSE(grid.activeSelf());

    BaseItemScript* barrack = itemsNamed("Barrack").front();
    CameraEvent touch;
    touch.point = barrack->GetCenterPosition();
    touch.baseItem = barrack;
    manager().OnItemDragStart(touch);
    runtime->step();
    EXPECT_TRUE(grid.activeSelf());
    manager().OnItemDragStop(touch);
    runtime->step();
    EXPECT_FALSE(grid.activeSelf());

    // Every quad of the village draws above the grass and the grid.
    const int grass = ground.getComponent<platform::MeshRenderer>()->sharedMaterial->renderQueue;
    const int cells = grid.getComponent<platform::MeshRenderer>()->sharedMaterial->renderQueue;
    EXPECT_LT(grass, cells);
    for (BaseItemScript* item : manager().GetAllItems()) {
        for (const auto& quad : rendererOf(*item).GetRenderQuads()) {
            if (quad->GetTextureMaterial()) {
                EXPECT_GT(quad->GetTextureMaterial()->renderQueue, cells);
            }
        }
    }
}
