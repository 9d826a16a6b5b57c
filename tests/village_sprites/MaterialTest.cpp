// One material per texture, its queue, pictures that cannot be loaded, and the ground patch.
#include <cstdlib>
#include <filesystem>

#include "SpritesFixture.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/Image.h"
#include "village/CameraEvent.h"

namespace {

// Pictures of the test's own in an asset folder of its own, searched before the game's.
class PictureFolder {
public:
    // Creates the folder and its "test" subfolder and points the asset variable at it. It has to
    // be built before the first of its pictures is asked for.
    explicit PictureFolder(const std::filesystem::path& root) : root_(root) {
        std::filesystem::create_directories(root_ / "test");
        const char* old = std::getenv("BRAMBLEGUARD_ASSETS");
        // Copied into a string at once, because the pointer from getenv may go stale when setenv
        // changes the variable.
        if (old != nullptr) old_ = old;
        ::setenv("BRAMBLEGUARD_ASSETS", root_.c_str(), 1);
    }
    ~PictureFolder() {
        // An earlier value that was unset and one that was empty both leave old_ empty, and both
        // end as unset.
        if (old_.empty())
            ::unsetenv("BRAMBLEGUARD_ASSETS");
        else
            ::setenv("BRAMBLEGUARD_ASSETS", old_.c_str(), 1);
    }
    // Writes a plain red picture. The name is relative to the root and may use the "test"
    // subfolder the constructor made; other subfolders are not created here.
    void add(const std::string& name, int w, int h) {
        platform::gfx::Image(w, h, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f)).savePng((root_ / name).string());
    }

private:
    std::filesystem::path root_;
    std::string old_;
};

// A sprite of one cell with just its bottom texture set. Layer and order are the two values the
// tests vary to ask for different queues.
SpriteCollection::SpriteData spriteOf(int id, const std::string& texture, Common::RenderingLayer layer, int order) {
    SpriteCollection::SpriteData s;
    s.id = id;
    s.gridSize = 1;
    s.renderingLayer = layer;
    s.renderingOrder = order;
    s.bottomTexture.texture = texture;
    return s;
}

}  // namespace

// Materials and the sprite table are static and outlive a test, so both are put back around each
// one; otherwise a texture requested or found missing earlier could change the next test's result.
class SpriteMaterialsTest : public SpritesFixture {
protected:
    void SetUp() override {
        SpritesFixture::SetUp();
        SpriteMaterials::Reset();
    }
    void TearDown() override {
        SpriteMaterials::Reset();
        // The place method writes its sprites into the shared table, so the table is loaded anew
        // for the tests that follow.
        Sprites::LoadSprites();
        SpritesFixture::TearDown();
    }
    // Adds a kind drawn with these sprites and places one at (x, z).
    BaseItemScript* place(int kindId, std::vector<SpriteCollection::SpriteData> layers, int x, int z) {
        std::vector<int> ids;
        for (auto& s : layers) {
            // The ids keep the order of the layers, and the tests pick quads by that position.
            ids.push_back(s.id);
            Sprites::sprites[s.id] = s;
        }
        addKind(kindId, "Test" + std::to_string(kindId), 1, ItemsCollection::Configuration{});
        // The sprites and this list must be in place before the item is added: the tests read its
        // quads right after, with no frame in between.
        Items::items[kindId].idleSprites = ids;
        return manager().items().add({.kindId = kindId, .cellX = x, .cellZ = z});
    }
};

TEST_F(SpriteMaterialsTest, QuadsOfOneTextureShareOneMaterialInTheQueueOfTheLastRequest) {
    // Declared before anything is built and kept to the end of the test, so the asset variable
    // points here for the whole run.
    PictureFolder pictures(dir / "assets");
    pictures.add("test/shared.png", 64, 64);
    buildDrawn();
    BaseItemScript* low = place(9911, {spriteOf(991, "test/shared.png", Common::RenderingLayer::GROUND, 0)}, 2, 2);
    BaseItemScript* high = place(9912, {spriteOf(992, "test/shared.png", Common::RenderingLayer::SPRITE, 5)}, 4, 4);
    RenderQuadScript& a = *rendererOf(*low).GetRenderQuads().front();
    RenderQuadScript& b = *rendererOf(*high).GetRenderQuads().front();
    // Both levels are shared: the texture material here and, further down, the renderer's own
    // material.
    EXPECT_EQ(a.GetTextureMaterial(), b.GetTextureMaterial());
    // The second request, layer SPRITE with order 5, sets the queue, and the quad first made for
    // layer GROUND reads the same value.
    EXPECT_EQ(a.GetTextureMaterial()->renderQueue, 3205);
    ASSERT_TRUE(a.MeshRenderer->sharedMaterial);
    EXPECT_EQ(a.MeshRenderer->sharedMaterial, b.MeshRenderer->sharedMaterial);
    const platform::gfx::Material& drawn = *a.MeshRenderer->sharedMaterial;
    EXPECT_EQ(drawn.renderQueue, 3205);
    EXPECT_EQ(drawn.shader, platform::gfx::ShaderKind::Unlit);
    EXPECT_EQ(drawn.blend, platform::gfx::BlendMode::Alpha);
    // A mirrored item has an x scale of -1, which reverses the winding of its quads; with culling
    // on they would vanish.
    EXPECT_FALSE(drawn.cullBackFaces);
    ASSERT_TRUE(drawn.mainTexture);
    // The picture lies in its page at its own size.
    EXPECT_FLOAT_EQ(drawn.mainTextureScale.x * static_cast<float>(drawn.mainTexture->width()), 64.0f);
    // The scale is the picture's share of its page: on a page 256 high it would be 0.25, as 0.25 *
    // 256 = 64.
    EXPECT_FLOAT_EQ(drawn.mainTextureScale.y * static_cast<float>(drawn.mainTexture->height()), 64.0f);
}

TEST_F(SpriteMaterialsTest, APictureThatCannotBeLoadedIsLoggedOnceAndDrawsNothing) {
    PictureFolder pictures(dir / "assets");
    pictures.add("test/present.png", 32, 32);
    std::filesystem::create_directories(dir / "assets" / "test");
    {
        // The inner block closes the stream, so the text is on disk before the picture is loaded.
        std::ofstream broken(dir / "assets" / "test" / "broken.png");
        broken << "not a picture";
    }
    buildDrawn();
    logged("");  // forget the loading's lines
    // A good picture stands between an absent and an unreadable one, to show that a failure on
    // either side leaves it alone.
    BaseItemScript* first = place(9921,
                                  {spriteOf(993, "test/absent.png", Common::RenderingLayer::GROUND, 0),
                                   spriteOf(994, "test/present.png", Common::RenderingLayer::SPRITE, 1),
                                   spriteOf(995, "test/broken.png", Common::RenderingLayer::SPRITE, 2)},
                                  2, 2);
    // Asks for the absent picture a second time, through another kind; the counts below must still
    // be 1.
    place(9922, {spriteOf(996, "test/absent.png", Common::RenderingLayer::GROUND, 0)}, 5, 5);
    const auto& quads = rendererOf(*first).GetRenderQuads();
    // A failed picture keeps its quad, just without a material, so positions in the list still
    // match the layers.
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_FALSE(quads[0]->MeshRenderer->sharedMaterial);
    EXPECT_TRUE(quads[1]->MeshRenderer->sharedMaterial);
    EXPECT_FALSE(quads[2]->MeshRenderer->sharedMaterial);
    int absent = 0, broken = 0;
    for (const std::string& missing : SpriteMaterials::MissingTextures()) {
        absent += missing == "test/absent.png";
        broken += missing == "test/broken.png";
    }
    EXPECT_EQ(absent, 1);
    EXPECT_EQ(broken, 1);
    int lines = 0;
    // Counts the lines logged since the log was last taken, which was before both items were
    // placed.
    for (const auto& line : platform::logsink::takeNew()) lines += line.find("test/absent.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
    run(0.5);  // and frames go on
}

TEST_F(SpritesFixture, TheGroundPatchHidesDuringADragAndAReplacedPatchIsLeftAlone) {
    buildDrawn();
    BaseItemScript* barrack = itemsNamed("Barrack").front();
    BaseItemRendererScript& renderer = rendererOf(*barrack);
    ASSERT_TRUE(renderer._groundPatch);
    // The patch is not an extra object but the first quad of the list.
    EXPECT_EQ(renderer._groundPatch.get(), renderer.GetRenderQuads().front().get());
    CameraEvent touch;
    touch.point = barrack->GetPosition();
    touch.baseItem = barrack;
    barrack->OnItemDragStart(touch);
    EXPECT_FALSE(renderer._groundPatch->gameObject().activeSelf());
    barrack->OnItemDragStop(&touch);
    EXPECT_TRUE(renderer._groundPatch->gameObject().activeSelf());

    renderer.Clear();
    // The destroyed quad is checked after a frame, and the renderer's reference to it must then
    // read as empty.
    runtime->step();
    EXPECT_FALSE(renderer._groundPatch) << "the destroyed quad reads as missing";
    renderer.ShowGroundPatch(false);  // nothing to hide
    renderer.UpdateRenderQuads();
    ASSERT_TRUE(renderer._groundPatch);
    // The rebuilt patch is visible although the last call asked to hide it: that request had no
    // patch to act on and is not remembered.
    EXPECT_TRUE(renderer._groundPatch->gameObject().activeSelf());
}
