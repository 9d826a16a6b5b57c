// The tiles of a sheet a quad shows, by the clock or on request, and the size of a quad.
#include <cmath>

#include "SpritesFixture.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/Mesh.h"

namespace {

// Checks which part of a sheet a quad shows, by reading texture coordinates back from its mesh,
// and how large the quad is. The animation's tile number and the mesh corners are compared
// together, so a right number with wrong coordinates still fails. Loose quads made from the
// template test the clock and a tile set by hand; walls and a kind added for the test show the
// same parts at work on placed items. The village is built first in each test, as the quad
// template is set there.
glm::vec2 uvOf(const RenderQuadScript& quad, size_t vertex) {
    return quad.MeshFilter->mesh->data().vertices[vertex].uv;
}

}  // namespace

TEST_F(SpritesFixture, TheClockStepsThroughASheetRowByRowFromTheTopLeft) {
    buildDrawn();
    RenderQuadScript* quad = CreateRenderQuad(runtime->scene());
    ASSERT_NE(quad, nullptr);
    TextureSheetAnimationScript& sheet = *quad->Animation;
    // Restarts the sheet's clock at the present time, so the times in the table count from zero.
    sheet._playStartTime = platform::Time::time();
    // Four columns, two rows, eight frames, ten a second: each tile is 0.25 wide and 0.5 high and
    // shows for 0.1 seconds.
    sheet.SetTextureSheetData(4, 2, 8, 10.0f);
    EXPECT_EQ(sheet._currentFrame, 0.0f);
    struct Case {
        double at;   // seconds since the clock started
        int tile;    // the tile shown then
        float left;  // its corner in texture coordinates
        float bottom;
    };
    // The times lie mid-tile, away from the switch. At 0.45 the clock is at 4.5, so tile 4: first
    // column, lower row, corner (0, 0). At 0.85 it is past the eighth tile and wraps to 0.
    const Case cases[] = {{0.05, 0, 0.0f, 0.5f},
                          {0.35, 3, 0.75f, 0.5f},
                          {0.45, 4, 0.0f, 0.0f},
                          {0.75, 7, 0.75f, 0.0f},
                          {0.85, 0, 0.0f, 0.5f}};
    double elapsed = 0.0;
    for (const Case& c : cases) {
        // Runs just the time missing since the last case, as the clock carries on between cases.
        run(c.at - elapsed);
        elapsed = c.at;
        EXPECT_EQ(sheet._currentFrame, static_cast<float>(c.tile)) << c.at;
        // Corner order in the mesh: bottom left, bottom right, top left, top right.
        EXPECT_EQ(uvOf(*quad, 0), glm::vec2(c.left, c.bottom)) << c.at;
        EXPECT_EQ(uvOf(*quad, 1), glm::vec2(c.left + 0.25f, c.bottom)) << c.at;
        EXPECT_EQ(uvOf(*quad, 2), glm::vec2(c.left, c.bottom + 0.5f)) << c.at;
        EXPECT_EQ(uvOf(*quad, 3), glm::vec2(c.left + 0.25f, c.bottom + 0.5f)) << c.at;
    }
}

TEST_F(SpritesFixture, ASheetOfOneFrameKeepsTheTileItWasGiven) {
    buildDrawn();
    RenderQuadScript* quad = CreateRenderQuad(runtime->scene());
    TextureSheetAnimationScript& sheet = *quad->Animation;
    sheet.SetTextureSheetData(2, 2, 1, 10.0f);
    sheet.SetFrame(3);
    // At ten frames a second this would be twenty steps, yet a single frame must not move the
    // tile.
    run(2.0);
    EXPECT_EQ(sheet._currentFrame, 3.0f);
    // Tile 3 of a 2 by 2 sheet is the second column of the lower row, so its corner is (0.5, 0).
    EXPECT_EQ(uvOf(*quad, 0), glm::vec2(0.5f, 0.0f));
}

TEST_F(SpritesFixture, EveryWallShowsTheJointTileOfItsNeighboursAndKeepsIt) {
    buildDrawn();
    run(3.0);
    int joined = 0;
    for (BaseItemScript* wall : itemsNamed("Wall")) {
        const auto& quads = rendererOf(*wall).GetRenderQuads();
        ASSERT_FALSE(quads.empty());
        EXPECT_EQ(quads.front()->Animation->_currentFrame, static_cast<float>(wall->wallFrame));
        joined += wall->wallFrame != 0;
    }
    // Without this the test could pass with every wall at tile 0.
    EXPECT_GT(joined, 10);
}

TEST_F(SpritesFixture, AQuadIsAsWideAsTheFootprintDiagonalAndAsHighAsOneTile) {
    buildDrawn();
    SpriteCollection::SpriteData wide;
    wide.id = 990;
    wide.gridSize = 2;
    wide.renderingLayer = Common::RenderingLayer::SPRITE;
    wide.bottomTexture.texture = "test/wide_sheet.png";
    wide.bottomTexture.numberOfColumns = 2;
    wide.bottomTexture.offsetX = 100.0f;
    wide.bottomTexture.offsetY = -50.0f;
    Sprites::sprites[wide.id] = wide;
    // The size is given by hand, before the item is added, so no such file is needed. Two columns
    // of 512 by 256 make a square tile of 256, hence the equal width and height below.
    SpriteMaterials::SetPictureSize("test/wide_sheet.png", 512, 256);
    ItemsCollection::Configuration config;
    addKind(9901, "Wide", 2, config);
    Items::items[9901].idleSprites = {990};
    BaseItemScript* item = manager().items().add({.kindId = 9901, .cellX = 5, .cellZ = 5});
    ASSERT_EQ(rendererOf(*item).GetRenderQuads().size(), 1u);
    const platform::Transform& t = rendererOf(*item).GetRenderQuads().front()->transform();
    // For a footprint of 2 cells this is about 2.828.
    const float diagonal = 2.0f * std::sqrt(2.0f);
    EXPECT_NEAR(t.localScale().x, diagonal, 1e-3f);
    EXPECT_NEAR(t.localScale().y, diagonal, 1e-3f);
    EXPECT_EQ(t.localScale().z, 1.0f);
    // Offsets of 100 and -50 come to about 1.105 and -0.552; the sign is kept, so a negative
    // offsetY moves the quad down.
    EXPECT_NEAR(t.localPosition().x, 100.0f * 0.0055234376f * 2.0f, 1e-5f);
    EXPECT_NEAR(t.localPosition().y, -50.0f * 0.0055234376f * 2.0f, 1e-5f);
    EXPECT_EQ(t.localPosition().z, 0.0f);
    // Loads the shared sprite table anew after the entry added above.
    Sprites::LoadSprites();
}
