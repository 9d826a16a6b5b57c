// The painted card portraits: one per card id and the empty slot, under exactly those names,
// the same pixels every time, and each race in its own colour.
#include <gtest/gtest.h>

#include <set>

#include "platform/render/SpriteLibrary.h"
#include "progression/CardCatalogue.h"
#include "scenes/menu/CardArt.h"

namespace {

// A pixel of the card's field just inside its left edge, half-way up (clear of the emblem).
glm::vec4 field(const platform::gfx::Image& img) { return img.at(24, scenes::kCardArtHeight / 2); }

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
