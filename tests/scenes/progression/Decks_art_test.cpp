// The painted card portraits: one per card id and the empty slot, under exactly those names,
// the same pixels every time, and each race in its own colour; each painted once, when first
// drawn, and not by building the menu or the battle.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/SpriteLibrary.h"
#include "progression/CardCatalogue.h"
#include "scenes/art/CardArt.h"
#include "support/HeadlessGame.h"

namespace {

// A pixel of the card's field just inside its left edge, half-way up (clear of the emblem).
glm::vec4 field(const platform::gfx::Image& img) { return img.at(24, scenes::kCardArtHeight / 2); }

// FNV-1a of a picture's bytes.
uint64_t digest(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ULL;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ULL;
    }
    return h;
}

// Every picture the library gets from the card art, with the digest of the pixels it had when
// the cards were painted all at once at the menu's start. A change to the painting that is meant
// shows here: paint the cards, look at them, then write the new digests.
const std::vector<std::pair<std::string, uint64_t>> kPictures = {
    {"angry_warrior", 0x258a34430af3cde2ULL},    {"human_cleric", 0x59652c3cfd150f77ULL},
    {"human_warrior", 0x3556d48f7eb09bbcULL},    {"human_wizard", 0x18f78e157d6bfe1dULL},
    {"skeleton_warrior", 0x70a9225105d87357ULL}, {"undead_warrior", 0x004db84791fcb038ULL},
    {"undead_fighter", 0x89e0caaa3e744c75ULL},   {"human_archer", 0x95c4b3a25b946e98ULL},
    {"human_engineer", 0x17730069553049b7ULL},   {"dead_archer", 0x572fc6b5ff87affbULL},
    {"reseructer", 0xd665ee38296e4ddbULL},       {"unknownCard", 0x104bd77b28f1381dULL},
    {"btn@2x", 0x1cebba981d7018afULL},           {scenes::kSlotFrameSprite, 0xfd55289116de33b3ULL},
};

TEST(DecksArt, BuildingTheMenuAndTheBattlePaintsNothing) {
    std::vector<size_t> before;
    for (const auto& [name, _] : kPictures) before.push_back(scenes::cardArtPaintCount(name));
    {
        testing_support::HeadlessGame game;  // opens the menu, which registers the card art
        game.runtime->runFrames(3);
        game.runtime->loadSceneNow("Battle Arena2");
        game.runtime->runFrames(3);
    }
    for (size_t i = 0; i < kPictures.size(); ++i) {
        const std::string& name = kPictures[i].first;
        EXPECT_EQ(scenes::cardArtPaintCount(name), before[i]) << name << ": nothing drew it";
    }
}

TEST(DecksArt, EachPictureIsPaintedOnceWhenFirstDrawnWithTheSamePixelsAsBefore) {
    scenes::registerCardArt();
    scenes::registerCardArt();
    for (const auto& [name, expected] : kPictures) {
        const size_t before = scenes::cardArtPaintCount(name);
        EXPECT_LE(before, 1u) << name;
        EXPECT_TRUE(platform::SpriteLibrary::has(name)) << name;
        EXPECT_EQ(scenes::cardArtPaintCount(name), before) << name << ": asking whether it is there paints nothing";
        const platform::NamedSprite* sprite = platform::SpriteLibrary::find(name);
        ASSERT_TRUE(sprite && sprite->texture) << name;
        EXPECT_EQ(scenes::cardArtPaintCount(name), 1u) << name;
        EXPECT_EQ(platform::SpriteLibrary::find(name)->texture, sprite->texture) << name << ": kept";
        EXPECT_EQ(scenes::cardArtPaintCount(name), 1u) << name << ": painted once";
        const auto& pixels = sprite->texture->image().pixels;
        EXPECT_EQ(digest(pixels), expected) << name;
        const platform::gfx::Image direct =
            name == scenes::kSlotFrameSprite ? scenes::paintSlotFrame() : scenes::paintCardArt(name);
        EXPECT_EQ(pixels, direct.pixels) << name;
    }
}

TEST(DecksArt, EveryCardAndTheEmptySlotAreRegisteredUnderTheirNames) {
    scenes::registerCardArt();
    std::set<std::vector<uint8_t>> pictures;
    for (std::string_view id : progression::kCharacterCardsNames) {
        const platform::NamedSprite* sprite = platform::SpriteLibrary::find(std::string(id));
        ASSERT_NE(sprite, nullptr) << id;
        EXPECT_EQ(sprite->texture->width(), scenes::kCardArtWidth);
        EXPECT_EQ(sprite->texture->height(), scenes::kCardArtHeight);
        pictures.insert(sprite->texture->image().pixels);
    }
    EXPECT_EQ(pictures.size(), 11u) << "every card has a picture of its own";
    ASSERT_TRUE(platform::SpriteLibrary::has("unknownCard"));
    ASSERT_TRUE(platform::SpriteLibrary::has(scenes::kSlotFrameSprite));
    EXPECT_EQ(pictures.count(platform::SpriteLibrary::find("unknownCard")->texture->image().pixels), 0u);
}

TEST(DecksArt, PicturesAreTheSameEveryTimeWithClearCorners) {
    for (std::string_view name : {"human_wizard", "btn@2x"}) {
        const platform::gfx::Image a = scenes::paintCardArt(name), b = scenes::paintCardArt(name);
        EXPECT_EQ(a.pixels, b.pixels) << name;
        EXPECT_EQ(a.at(0, 0).a, 0.0f) << name << ": the rounded corner is see-through";
        EXPECT_EQ(a.at(scenes::kCardArtWidth / 2, scenes::kCardArtHeight / 2).a, 1.0f) << name;
    }
}

TEST(DecksArt, EachRaceHasItsColour) {
    const glm::vec4 human = field(scenes::paintCardArt("human_cleric"));
    const glm::vec4 dwarf = field(scenes::paintCardArt("human_engineer"));
    const glm::vec4 undead = field(scenes::paintCardArt("skeleton_warrior"));
    EXPECT_GT(human.b, human.r) << "humans are blue";
    EXPECT_GT(dwarf.r, dwarf.b) << "dwarves are copper";
    EXPECT_GT(undead.b, undead.g) << "the undead are violet";
    EXPECT_GT(undead.r, undead.g);
    EXPECT_EQ(field(scenes::paintCardArt("human_archer")), human) << "one colour per race";
    EXPECT_EQ(field(scenes::paintCardArt("dead_archer")), undead);
}

}  // namespace
