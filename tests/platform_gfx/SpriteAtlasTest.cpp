// Sprites, atlases and tiles of texture sheets.
#include "platform/gfx/Primitives.h"
#include "platform/gfx/SpriteAtlas.h"

#include <gtest/gtest.h>

using namespace platform::gfx;

TEST(SheetTile, CountsFromTheTopLeftTileRowByRow) {
    struct Case {
        int tilesX, tilesY, frame;
        Rect uv;
    };
    const Case cases[] = {
        {4, 2, 0, {0.0f, 0.5f, 0.25f, 0.5f}}, {4, 2, 3, {0.75f, 0.5f, 0.25f, 0.5f}},  // top row, last column
        {4, 2, 4, {0.0f, 0.0f, 0.25f, 0.5f}},                                         // bottom row, first column
        {2, 2, 3, {0.5f, 0.0f, 0.5f, 0.5f}},  {1, 1, 0, {0.0f, 0.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        // Frames count down from the top while v grows upwards, so the row has to be flipped. In a
        // 4 x 2 sheet frame 3 is column 3 of row 0, giving x = 3/4 and y = 1 - 1/2 = 0.5; frame 4
        // starts row 1 and gives y = 0.
        Rect r = sheetTile(c.tilesX, c.tilesY, c.frame);
        EXPECT_FLOAT_EQ(r.x, c.uv.x);
        EXPECT_FLOAT_EQ(r.y, c.uv.y);
        EXPECT_FLOAT_EQ(r.width, c.uv.width);
        EXPECT_FLOAT_EQ(r.height, c.uv.height);
    }
}

TEST(SheetTile, SetsTheQuadCornersInVertexOrder) {
    auto mesh = Mesh::create(platform::gfx::primitives::quad());
    uint64_t before = mesh->version();
    setQuadUv(*mesh, sheetTile(4, 2, 3));
    // The version has to change with the uv values, as it is the mesh's sign that its data was
    // edited; the size of the step does not matter.
    EXPECT_NE(mesh->version(), before);
    // Corner order is bottom left, bottom right, top left, top right, so u alternates and v
    // changes after the second vertex.
    EXPECT_EQ(mesh->data().vertices[0].uv, glm::vec2(0.75f, 0.5f));
    EXPECT_EQ(mesh->data().vertices[1].uv, glm::vec2(1.0f, 0.5f));
    EXPECT_EQ(mesh->data().vertices[2].uv, glm::vec2(0.75f, 1.0f));
    EXPECT_EQ(mesh->data().vertices[3].uv, glm::vec2(1.0f, 1.0f));
}

TEST(SpriteAtlas, PacksPicturesWhereItSaysTheyAre) {
    std::vector<std::pair<std::string, Image>> pics;
    // Colour i belongs to picture i. As the colours differ, a pixel shared by two sprites would
    // fail the colour check for one of them.
    const glm::vec4 colours[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    pics.push_back({"red", Image(40, 30, colours[0])});
    pics.push_back({"green", Image(100, 64, colours[1])});
    pics.push_back({"blue", Image(16, 90, colours[2])});
    SpriteAtlas atlas = SpriteAtlas::pack("test", pics);
    ASSERT_EQ(atlas.size(), 3u);
    const Image& img = atlas.texture()->image();
    for (int i = 0; i < 3; ++i) {
        const Sprite* s = atlas.find(pics[static_cast<size_t>(i)].first);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->pixels.width, static_cast<float>(pics[static_cast<size_t>(i)].second.width));
        // Every pixel inside the sprite's rectangle is the picture's colour.
        for (int y = 0; y < static_cast<int>(s->pixels.height); ++y) {
            for (int x = 0; x < static_cast<int>(s->pixels.width); ++x) {
                // Equality is exact, so packing must copy pixels without blending. The assert is
                // fatal because the three pictures hold 9040 pixels, and one misplaced sprite
                // would otherwise report thousands of failures.
                ASSERT_EQ(img.at(static_cast<int>(s->pixels.x) + x, static_cast<int>(s->pixels.y) + y), colours[i]);
            }
        }
    }
    // No two sprites overlap.
    const Sprite* r = atlas.find("red");
    const Sprite* g = atlas.find("green");
    EXPECT_TRUE(r->pixels.intersect(g->pixels).empty());
    EXPECT_EQ(atlas.find("missing"), nullptr);
}

TEST(SpriteAtlas, QuadHasTheSpriteSizeAndPivot) {
    SpriteAtlas atlas(Texture::fromImage("sheet", Image(256, 128)));
    // At 100 pixels per unit, 200 x 100 pixels become 2 x 1 units. The pivot (0.5, 0) puts the
    // origin at the middle of the bottom edge, so x runs from -1 to 1 and y from 0 to 1.
    atlas.add("door", Rect{0, 0, 200, 100}, {0.5f, 0.0f}, 100.0f);
    MeshData q = spriteQuad(*atlas.find("door"));
    Bounds b = q.bounds();
    EXPECT_NEAR(b.min.x, -1.0f, 1e-5f);
    EXPECT_NEAR(b.max.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.min.y, 0.0f, 1e-5f);  // stands on its pivot
    EXPECT_NEAR(b.max.y, 1.0f, 1e-5f);
    // Vertex 3 is the top right corner. Its uv is divided by the size of the whole sheet, not of
    // the sprite: 200/256 and 100/128 are both 0.78125.
    EXPECT_NEAR(q.vertices[3].uv.x, 200.0f / 256.0f, 1e-6f);
    EXPECT_NEAR(q.vertices[3].uv.y, 100.0f / 128.0f, 1e-6f);
}
