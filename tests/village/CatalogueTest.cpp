/*
 * Checks the item and sprite catalogues from JSON asset to lookup table, along with the village
 * records that refer to them and a few string and angle helpers. The two loaders parse the assets
 * into collections private to a test, which the validator and round-trip tests then read, copy or
 * damage. Items and Sprites instead keep static tables that outlive a test. A test that reads
 * those tables therefore fills them first, and one that loads altered item data puts the authored
 * items back when it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "TempDataDir.h"
#include "platform/core/Random.h"
#include "platform/files/Assets.h"
#include "village/BuiltInVillages.h"
#include "village/CatalogueValidator.h"
#include "village/Items.h"
#include "village/Sprites.h"
#include "village/Utilities.h"

using Direction = Common::Direction;
using State = Common::State;

namespace {
// Parses the asset afresh on each call and leaves the static Items table alone, so a test may
// alter its copy without touching another's.
ItemsCollection loadItemAsset() {
    auto doc = platform::assets::loadData("ItemsCollection", "ItemsCollection");
    EXPECT_TRUE(doc.has_value());
    return ItemsCollection::FromJson(*doc).value();
}
SpriteCollection loadSpriteAsset() {
    auto doc = platform::assets::loadData("SpriteCollection", "SpriteCollection");
    EXPECT_TRUE(doc.has_value());
    return SpriteCollection::FromJson(*doc).value();
}
}  // namespace

TEST(Catalogues, AuthoredDataPassesEveryCheck) {
    const ItemsCollection items = loadItemAsset();
    const SpriteCollection sprites = loadSpriteAsset();
    const auto textures = CatalogueValidator::LoadTextureManifest();
    // Stops here on an empty manifest, as there would be no names to hold the sprites' textures
    // against.
    ASSERT_FALSE(textures.empty());
    // Each problem becomes a failure of its own, so one run lists them all instead of ending at
    // the first.
    for (const auto& problem : CatalogueValidator::CheckCatalogues(items, sprites, textures)) ADD_FAILURE() << problem;
    for (const auto& [label, text] : {std::pair{"default village", BuiltInVillages::kDefaultVillage},
                                      std::pair{"enemy village", BuiltInVillages::kEnemyVillage}}) {
        const SceneData village = SceneData::FromJson(text).value();
        for (const auto& problem : CatalogueValidator::CheckVillage(label, village, items)) ADD_FAILURE() << problem;
    }
}

TEST(Catalogues, ValidatorNamesEachKindOfFault) {
    const ItemsCollection good = loadItemAsset();
    const SpriteCollection sprites = loadSpriteAsset();
    const auto textures = CatalogueValidator::LoadTextureManifest();
    struct Fault {
        const char* expected;
        // A plain function pointer, which only a lambda without captures converts to: a fault may
        // work on nothing but the two collections passed in.
        void (*plant)(ItemsCollection&, SpriteCollection&);
    };
    const Fault faults[] = {
        {"item id 7666 is used twice",
         [](ItemsCollection& i, SpriteCollection&) { i.list.push_back(i.list.front()), i.list.back().id = 7666; }},
        {"lists the unknown sprite 999",
         [](ItemsCollection& i, SpriteCollection&) { i.list.front().idleSprites.push_back(999); }},
        {"unknown texture \"nope.png\"",
         [](ItemsCollection&, SpriteCollection& s) { s.list.front().topTexture.texture = "nope.png"; }},
        {"must be named \"Wall\"",
         [](ItemsCollection& i, SpriteCollection&) {
             // The entry is found by id, so the fault still lands on the wall if the catalogue is
             // reordered.
             for (auto& e : i.list)
                 if (e.id == 7666) e.name = "wall";
         }},
        {"the catalogue has no item 1502",
         [](ItemsCollection& i, SpriteCollection&) {
             std::erase_if(i.list, [](const auto& e) { return e.id == 1502; });
         }},
        {"item 8833 (Barrack) has no health above 0",
         [](ItemsCollection& i, SpriteCollection&) {
             for (auto& e : i.list)
                 if (e.id == 8833) e.configuration.healthPoints = 0.0f;
         }},
        {"sprite id 101 is used twice",
         [](ItemsCollection&, SpriteCollection& s) { s.list.push_back(s.list.front()); }},
        {"the wall's joint sheet must not be animated",
         [](ItemsCollection&, SpriteCollection& s) {
             for (auto& e : s.list)
                 if (e.name == "wall") e.bottomTexture.framesCount = 4;
         }},
        {"a sheet of the four joint frames",
         [](ItemsCollection&, SpriteCollection& s) {
             for (auto& e : s.list)
                 if (e.name == "wall") e.bottomTexture.numberOfColumns = 2;
         }},
    };
    // Every fault is planted in new copies of the good catalogues, so that no earlier one can
    // supply the expected text. The match is on part of a message and the number of problems is
    // left open, since one fault may upset several checks.
    for (const Fault& f : faults) {
        ItemsCollection i = good;
        SpriteCollection s = sprites;
        f.plant(i, s);
        const auto problems = CatalogueValidator::CheckCatalogues(i, s, textures);
        bool found = false;
        for (const auto& p : problems) found |= p.find(f.expected) != std::string::npos;
        EXPECT_TRUE(found) << "expected a problem containing: " << f.expected;
    }
    SceneData crowded;
    // A record is instance id, item id, then the cell. The 4 x 4 town center at (10, 10) covers
    // cells 10 to 13 both ways, so the wall at (13, 13) shares its last corner cell. The third
    // record uses instance id 1 again, the fourth starts at x = 44, already off the ground, and
    // the fifth names a kind the catalogue lacks.
    crowded.items = {{1, 2496, 10, 10}, {2, 7666, 13, 13}, {1, 7666, 0, 0}, {3, 5341, 44, 0}, {4, 4242, 0, 5}};
    const auto problems = CatalogueValidator::CheckVillage("v", crowded, good);
    // Must be an ASSERT: the lines below index four entries. They also fix the order, which is
    // that of the records at fault.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("v record 2 overlaps record 1 at (13, 13)"), std::string::npos);
    EXPECT_NE(problems[1].find("repeats its instance id"), std::string::npos);
    EXPECT_NE(problems[2].find("reaches outside the ground at (44, 0)"), std::string::npos);
    EXPECT_NE(problems[3].find("unknown item id 4242"), std::string::npos);
}

TEST(Items, LoadsTheAssetByNameAndLooksKindsUp) {
    Items::LoadItems();
    ASSERT_NE(Items::GetItem(7666), nullptr);
    EXPECT_EQ(Items::GetItem(7666)->name, "Wall");
    EXPECT_EQ(Items::GetItem(7666)->gridSize, 1);
    EXPECT_EQ(Items::GetItem(1), nullptr);
    EXPECT_TRUE(Items::GetItem(6704)->configuration.isCharacter);
    EXPECT_EQ(Items::GetItem(3265)->configuration.product, "gold");
    Sprites::LoadSprites();
    // Ties the two tables together: an idle sprite id that did not resolve would leave that kind
    // without a picture to show.
    for (const auto& [id, item] : Items::items)
        for (int s : item.idleSprites) EXPECT_NE(Sprites::GetSprite(s), nullptr) << id;
    EXPECT_EQ(Sprites::GetSprite(5), nullptr);
}

// The variable points the asset lookup at the fixture's directory, where neither catalogue has
// been written. It is unset before the checks, so that later tests find the real assets again.
// Both tables must end up empty even if an earlier test had filled them.
TEST_F(TempDataDir, MissingCataloguesAreLoggedAndLeaveTheTablesEmpty) {
    ::setenv("BRAMBLEGUARD_ASSETS", dir.c_str(), 1);
    Items::LoadItems();
    Sprites::LoadSprites();
    ::unsetenv("BRAMBLEGUARD_ASSETS");
    EXPECT_TRUE(Items::items.empty());
    EXPECT_TRUE(Sprites::sprites.empty());
    const auto lines = platform::logsink::all();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ItemsCollection is missing! please go to 'Windows/Item Editor'"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SpriteCollection is missing! please go to 'Windows/Item Editor'"),
              lines.end());
}

// A kind with no health could never fall in a raid: it is left out of the table, with a line.
TEST_F(TempDataDir, KindsWithoutHealthAreLeftOut) {
    ItemsCollection catalogue = loadItemAsset();
    for (auto& kind : catalogue.list) {
        if (kind.id == 8833) kind.configuration.healthPoints = 0.0f;   // the barrack: 0
        if (kind.id == 3265) kind.configuration.healthPoints = -5.0f;  // the gold mine: below 0
    }
    // A missing entry reads as 0.
    nlohmann::json asset = catalogue.ToJson();
    // The field can only be absent in JSON, as the struct always holds some value; hence the trip
    // through ToJson and back.
    for (auto& kind : asset["list"])
        if (kind["id"] == 4764) kind["configuration"].erase("healthPoints");
    Items::LoadItems(ItemsCollection::FromJson(asset).value());
    EXPECT_EQ(Items::GetItem(8833), nullptr);
    EXPECT_EQ(Items::GetItem(3265), nullptr);
    EXPECT_EQ(Items::GetItem(4764), nullptr);
    EXPECT_NE(Items::GetItem(7666), nullptr);
    // Exactly the three altered kinds are gone. This holds only while ids are unique and every
    // other authored kind has health above 0.
    EXPECT_EQ(Items::items.size(), catalogue.list.size() - 3);
    const auto lines = platform::logsink::takeNew();
    for (const char* line : {"ItemsCollection item 8833 (Barrack) has no health above 0; skipped",
                             "ItemsCollection item 4764 (Tower) has no health above 0; skipped"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    // Refills the static table from the asset, or later tests would miss the barrack, the gold
    // mine and the tower.
    Items::LoadItems();
}

TEST(ItemsCollection, SpriteListByState) {
    ItemsCollection::ItemData d;
    d.idleSprites = {1};
    d.walkSprites = {2};
    d.attackSprites = {3};
    d.destroyedSprites = {4};
    EXPECT_EQ(d.GetSprites(State::IDLE), std::vector<int>{1});
    EXPECT_EQ(d.GetSprites(State::WALK), std::vector<int>{2});
    EXPECT_EQ(d.GetSprites(State::ATTACK), std::vector<int>{3});
    EXPECT_EQ(d.GetSprites(State::DESTROYED), std::vector<int>{4});
    // The value 9 matches none of the four states above and falls back to the idle list.
    EXPECT_EQ(d.GetSprites(static_cast<State>(9)), std::vector<int>{1});
}

TEST(SpriteCollection, FacingTableWithBottomFallback) {
    SpriteCollection::SpriteData s;
    s.bottomTexture.texture = "b";
    s.bottomRightTexture.texture = "br";
    s.rightTexture.texture = "r";
    s.topTexture.texture = "t";  // no top-right picture of its own
    // A left facing shares the picture of its right twin. A facing without a picture takes the
    // bottom one, not its nearest neighbour: TOP_RIGHT and TOP_LEFT give "b" although TOP has "t".
    const std::pair<Direction, const char*> table[] = {
        {Direction::BOTTOM, "b"},   {Direction::BOTTOM_RIGHT, "br"}, {Direction::BOTTOM_LEFT, "br"},
        {Direction::RIGHT, "r"},    {Direction::LEFT, "r"},          {Direction::TOP_RIGHT, "b"},
        {Direction::TOP_LEFT, "b"}, {Direction::TOP, "t"},
    };
    for (const auto& [d, expected] : table) {
        ASSERT_NE(s.GetTextureData(d), nullptr);
        EXPECT_EQ(s.GetTextureData(d)->texture, expected) << static_cast<int>(d);
    }
    // Eight directions are numbered from 0, so 8 is the first value past them and gets no record,
    // not even the bottom one.
    EXPECT_EQ(s.GetTextureData(static_cast<Direction>(8)), nullptr);
    // Records point back to their sprite, also in a copy.
    SpriteCollection::SpriteData copy = s;
    // A parent pointer copied as it stood would still name the source sprite, and would dangle
    // once that sprite was gone.
    EXPECT_EQ(copy.GetTextureData(Direction::TOP)->parent, &copy);
    EXPECT_EQ(s.GetTextureData(Direction::TOP)->parent, &s);
}

TEST(Sprites, OneMaterialPerTextureWithTheLatestQueue) {
    TextureMaterial* a = Sprites::GetTextureMaterial("village/x.png", Common::RenderingLayer::GROUND, 0);
    EXPECT_EQ(a->renderQueue, 3000);
    TextureMaterial* b = Sprites::GetTextureMaterial("village/x.png", Common::RenderingLayer::SPRITE, 5);
    EXPECT_EQ(a, b);
    // Read through the first pointer on purpose: the second call moved the shared material's queue
    // from 3000 to 3205, so whoever already holds it sees the change.
    EXPECT_EQ(a->renderQueue, 3205);
    EXPECT_NE(Sprites::GetTextureMaterial("village/y.png", Common::RenderingLayer::SHADOW, 1), a);
}

TEST(Catalogues, AuthoringAddsUnusedIdsAndRemovesByPosition) {
    // A fixed seed makes the drawn ids the same on every run, so a clash between them would show
    // up each time.
    platform::Random::InitState(3);
    ItemsCollection items;
    for (int i = 0; i < 50; ++i) {
        auto& e = items.AddNewItem();
        EXPECT_EQ(e.name, "New Item");
        EXPECT_GE(e.id, 1000);
        EXPECT_LT(e.id, 9999);
        EXPECT_EQ(e.gridSize, 4);
    }
    std::set<int> ids;
    for (const auto& e : items.list) ids.insert(e.id);
    EXPECT_EQ(ids.size(), 50u);
    const int second = items.list[1].id;
    // Positions count from 1: removing 1 drops the front entry and the former second moves up.
    // With 49 entries left, 0 and 50 lie just outside the range at either end and must change
    // nothing.
    items.RemoveItem(1);
    EXPECT_EQ(items.list.front().id, second);
    items.RemoveItem(0);
    items.RemoveItem(50);
    EXPECT_EQ(items.list.size(), 49u);

    SpriteCollection sprites;
    for (int i = 0; i < 30; ++i) {
        auto& s = sprites.AddNewSprite();
        EXPECT_EQ(s.name, "New Sprite");
        EXPECT_GE(s.id, 100);
        EXPECT_LT(s.id, 999);
        EXPECT_EQ(s.bottomTexture.scale, 100.0f);
    }
    const int third = sprites.list[2].id;
    // Counted from 1 here too: position 2 is index 1, so the sprite that was at index 2 slides
    // into its place.
    sprites.RemoveSprite(2);
    EXPECT_EQ(sprites.list[1].id, third);
    EXPECT_EQ(sprites.GetSprite(third), &sprites.list[1]);
    EXPECT_EQ(sprites.GetSprite(5), nullptr);
}

TEST(Catalogues, AssetFormRoundTrips) {
    const ItemsCollection items = loadItemAsset();
    const ItemsCollection again = ItemsCollection::FromJson(items.ToJson()).value();
    ASSERT_EQ(again.list.size(), items.list.size());
    EXPECT_EQ(again.list.back().name, items.list.back().name);
    EXPECT_EQ(again.list.back().walkSprites, items.list.back().walkSprites);
    const SpriteCollection sprites = loadSpriteAsset();
    const SpriteCollection back = SpriteCollection::FromJson(sprites.ToJson()).value();
    EXPECT_EQ(back.list.back().rightTexture.framesCount, sprites.list.back().rightTexture.framesCount);
    EXPECT_EQ(back.list.back().renderingLayer, sprites.list.back().renderingLayer);
    std::string error;
    // The nested braces build {"list": [{"name": "no id"}]}, because the JSON library reads a list
    // of pairs that start with a string as an object and other lists as arrays. An entry without
    // an id fails the whole parse and fills in the error text.
    EXPECT_FALSE(ItemsCollection::FromJson(nlohmann::json{{"list", {{{"name", "no id"}}}}}, &error).has_value());
    EXPECT_FALSE(error.empty());
}

// The angle is measured at b, clockwise from the ray towards a to the ray towards c, with y
// pointing up. With a straight above b, a c to the right gives 90 and a c to the left gives 270,
// not -90.
struct AngleCase {
    glm::vec2 a, b, c;
    float degrees;
};

TEST(Utilities, ClockwiseAngleOf3Points) {
    // When a or c coincides with b there is no ray to measure from, and the result is 0.
    const AngleCase cases[] = {
        {{0, 1}, {0, 0}, {1, 0}, 90}, {{0, 1}, {0, 0}, {-1, 0}, 270}, {{0, 1}, {0, 0}, {0, -1}, 180},
        {{0, 1}, {0, 0}, {0, 2}, 0},  {{0, 0}, {0, 0}, {1, 0}, 0},    {{0, 1}, {0, 0}, {0, 0}, 0},
        {{5, 6}, {5, 5}, {6, 6}, 45}, {{5, 6}, {5, 5}, {4, 6}, 315},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Utilities::ClockwiseAngleOf3Points(c.a, c.b, c.c), c.degrees, 1e-3)
            << "C = (" << c.c.x << ", " << c.c.y << ")";
    }
}

TEST(Utilities, CleanStrings) {
    // Digits, a leading minus and a single point pass unchanged, as do the half-typed "4." and "."
    // and the empty string. Anything else turns the whole string into "0", the exponent form "1e5"
    // included; no part of it is kept.
    const std::pair<const char*, const char*> floats[] = {{"", ""},   {"12", "12"}, {"-3.5", "-3.5"}, {"4.", "4."},
                                                          {".", "."}, {"1e5", "0"}, {"abc", "0"},     {"1.2.3", "0"}};
    for (const auto& [in, out] : floats) EXPECT_EQ(Utilities::CleanStringForFloat(in), out) << in;
    // The int form is looser: "x7y" has a digit and comes back whole, letters and all, while "-"
    // and "abc" have none and become "0". A caller cannot take the result to be a plain number.
    const std::pair<const char*, const char*> ints[] = {
        {"", ""}, {"42", "42"}, {"x7y", "x7y"}, {"-", "0"}, {"abc", "0"}};
    for (const auto& [in, out] : ints) EXPECT_EQ(Utilities::CleanStringForInt(in), out) << in;
}
