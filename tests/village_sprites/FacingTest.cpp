// Which picture each facing shows, and which items are mirrored for it.
#include <algorithm>
#include <cmath>
#include <string>

#include "SpritesFixture.h"
#include "platform/core/GameObject.h"

namespace {

// The texture of each quad of an item, in layer order.
std::vector<std::string> texturesOf(BaseItemRendererScript& renderer) {
    std::vector<std::string> out;
    for (const auto& quad : renderer.GetRenderQuads()) {
        // A null quad or one without a texture material yields "(none)", so the list keeps one
        // entry per layer and a lost picture shows up as a failed comparison rather than a crash.
        out.push_back(quad && quad->GetTextureMaterial() ? quad->GetTextureMaterial()->mainTexture : "(none)");
    }
    return out;
}

// Mirroring is read from the x scale of the container around the quads: 1 as drawn, -1 flipped.
// The quads' own scales are not looked at.
float mirrorOf(BaseItemRendererScript& renderer) { return renderer.RenderQuadsContainer->transform().localScale().x; }

// One row per facing. Two facings may name the same picture and differ just in the mirror flag:
// TOP_RIGHT and TOP_LEFT both show "topRight", the latter flipped.
struct FacingCase {
    Common::Direction direction;
    const char* picture;  // the facing's picture of the sheet
    // Compared for the archer alone; the cannon is expected at 1 in every row.
    bool mirrored;        // for a walking unit
};

// Written out from the rules: the left-hand facings reuse the right-hand pictures.
const FacingCase kFacings[] = {
    {Common::Direction::BOTTOM, "bottom", false}, {Common::Direction::BOTTOM_RIGHT, "bottomRight", false},
    {Common::Direction::RIGHT, "right", false},   {Common::Direction::TOP_RIGHT, "topRight", false},
    {Common::Direction::TOP, "top", false},       {Common::Direction::TOP_LEFT, "topRight", true},
    {Common::Direction::LEFT, "right", true},     {Common::Direction::BOTTOM_LEFT, "bottomRight", true},
};

}  // namespace

TEST_F(SpritesFixture, EachFacingShowsItsPictureAndOnlyUnitsAreMirrored) {
    buildDrawn();
    BaseItemScript* archer = manager().items().add({.kindId = 5492});
    BaseItemScript* cannon = manager().items().add({.kindId = 1712, .cellX = 2, .cellZ = 2});
    ASSERT_NE(archer, nullptr);
    ASSERT_NE(cannon, nullptr);
    // Both items go through all eight facings in turn, so each row also tests the change from the
    // facing before it.
    for (const FacingCase& c : kFacings) {
        archer->SetDirection(c.direction);
        cannon->SetDirection(c.direction);
        // The pictures are compared after a frame has run with the new facing.
        runtime->step();
        // The facing as a number, added to each failure message to tell which row broke.
        const std::string facing = std::to_string(static_cast<int>(c.direction));
        EXPECT_EQ(texturesOf(rendererOf(*archer)),
                  (std::vector<std::string>{"village/units/shadow.png",
                                            std::string("village/units/archer_idle_") + c.picture + ".png"}))
            << facing;
        // For LEFT the archer shows "right" with a scale of -1; for RIGHT the same picture with 1.
        EXPECT_EQ(mirrorOf(rendererOf(*archer)), c.mirrored ? -1.0f : 1.0f) << facing;
        EXPECT_EQ(texturesOf(rendererOf(*cannon)),
                  (std::vector<std::string>{"village/ground/patch_3.png",
                                            std::string("village/buildings/cannon_") + c.picture + ".png"}))
            << facing;
        EXPECT_EQ(mirrorOf(rendererOf(*cannon)), 1.0f) << facing;
    }
}

TEST_F(SpritesFixture, AnArcherTurningLeftIsRebuiltFromTheRightPicturesMirrored) {
    buildDrawn();
    BaseItemScript* archer = manager().items().add({.kindId = 5492});
    archer->SetDirection(Common::Direction::RIGHT);
    runtime->step();
    BaseItemRendererScript& renderer = rendererOf(*archer);
    // Copied as names before the turn, because the quads they were read from do not survive it.
    const std::vector<std::string> right = texturesOf(renderer);
    // Held as a Ref, which reads as false once its quad is destroyed; a plain pointer would be
    // left dangling after the turn.
    const platform::Ref<RenderQuadScript> before = renderer.GetRenderQuads().back();
    archer->SetDirection(Common::Direction::LEFT);
    runtime->step();
    EXPECT_FALSE(before) << "the quads of the old facing are destroyed";
    // The texture names alone cannot tell left from right here, so the mirror scale and the
    // remembered direction are checked as well.
    EXPECT_EQ(texturesOf(renderer), right);
    EXPECT_EQ(mirrorOf(renderer), -1.0f);
    EXPECT_EQ(renderer._oldDirection, Common::Direction::LEFT);
}

TEST_F(SpritesFixture, ABarrackTurnedLeftIsNotMirrored) {
    buildDrawn();
    BaseItemScript* barrack = itemsNamed("Barrack").front();
    barrack->SetDirection(Common::Direction::LEFT);
    runtime->step();
    // The barrack's picture name carries no facing, unlike the cannon's, so a turn leaves both
    // layers as they are.
    EXPECT_EQ(texturesOf(rendererOf(*barrack)),
              (std::vector<std::string>{"village/ground/patch_3.png", "village/buildings/barrack.png"}));
    EXPECT_EQ(mirrorOf(rendererOf(*barrack)), 1.0f);
}

TEST_F(SpritesFixture, AStateChangeRebuildsWithTheStatesSpritesAndAnEmptyListDrawsNothing) {
    buildDrawn();
    BaseItemScript* mine = itemsNamed("GoldMine").front();
    mine->SetState(Common::State::DESTROYED);
    runtime->step();
    // The ground patch stays as the first layer, and the rubble takes the place of the building's
    // picture.
    EXPECT_EQ(texturesOf(rendererOf(*mine)),
              (std::vector<std::string>{"village/ground/patch_3.png", "village/ground/rubble_3.png"}));
    // The mine has no walking pictures.
    mine->SetState(Common::State::WALK);
    runtime->step();
    // A state without sprites gives an empty quad list; the pictures of the state before must not
    // linger.
    EXPECT_TRUE(rendererOf(*mine).GetRenderQuads().empty());
}

TEST_F(SpritesFixture, UnitsStandALittleOffTheirPointAndBuildingsExactlyOnIt) {
    buildDrawn();
    // The barrack's container position is the reference for every item, so the test does not
    // depend on what that position is.
    const glm::vec3 anchor = itemsNamed("Barrack").front()->Container->transform().localPosition();
    int moved = 0;
    float widest = 0.0f;
    for (BaseItemScript* item : manager().items().all()) {
        const glm::vec3 offset = item->Container->transform().localPosition() - anchor;
        if (!item->isCharacter()) {
            // Compared exactly, without a tolerance: buildings get no offset at all.
            EXPECT_EQ(offset, glm::vec3(0.0f)) << item->kindName();
            continue;
        }
        // Within a disc of 1.1 around the point, so a squad sent on one spot lands as a crowd.
        EXPECT_LE(std::hypot(offset.x, offset.z), 1.1f + 1e-5f);
        // The spread is flat, in x and z; a unit must not float above or sink below its point.
        EXPECT_FLOAT_EQ(offset.y, 0.0f);
        // The comparison adds 1 for each unit off the anchor and 0 for one exactly on it.
        moved += offset != glm::vec3(0.0f);
        widest = std::max(widest, std::hypot(offset.x, offset.z));
    }
    // Guards against the disc check passing because every offset is zero.
    EXPECT_GT(moved, 10) << "the twenty troops of the camps";
    // Many tiny offsets would satisfy the count above, so the farthest unit must also stand more
    // than 0.6 away.
    EXPECT_GT(widest, 0.6f) << "spread wider than one stack";
}
