// Every number the village reads from its catalogues and its save file is checked into the type
// and the range the game uses: bad entries are skipped (catalogues) or handled as bad records
// (save file), with a log line, and nothing throws, wraps or converts out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>

#include "TempDataDir.h"
#include "platform/files/Assets.h"
#include "platform/files/AtomicFile.h"
#include "village/CatalogueValidator.h"
#include "village/DataBaseManager.h"
#include "village/Items.h"
#include "village/Sprites.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One bad value: where it goes in an entry (a JSON pointer), its JSON text, and what the log line
// of the skipped entry must name.
struct BadValue {
    // A path may name a field the entry lacks, such as /topTexture/fps on a sprite without a top
    // texture; planting creates the missing objects on the way.
    const char* pointer;
    const char* value;
    const char* named;
};

// A catalogue of two entries, the first with `bad` planted; `good` is the second.
json withPlanted(const json& first, const json& good, const BadValue& bad) {
    json entry = first;
    // Parsing the text keeps the number as a file would give it: 18446744073709551615 stays an
    // unsigned 64-bit integer, while an integer too long for 64 bits becomes a double. Writing
    // into a copy leaves the shared base entry unchanged for the next value.
    entry[json::json_pointer(bad.pointer)] = json::parse(bad.value);
    return json{{"list", {entry, good}}};
}

// Both texts have to be in the same line; found in two separate lines, they could belong to
// different entries.
bool loggedLine(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
    });
}

// Plants each bad value in the first of two entries and expects the catalogue to keep only the
// second, with a log line naming the field; `Catalogue` is ItemsCollection or SpriteCollection.
template <class Catalogue>
void expectEachSkipped(const char* name, const json& first, const json& second, std::initializer_list<BadValue> bad) {
    platform::logsink::setEchoToStderr(false);
    for (const BadValue& b : bad) {
        // Throws away lines left from the previous value, so the check at the end of the loop
        // cannot be satisfied by an older message about the same field.
        platform::logsink::takeNew();
        std::optional<Catalogue> read;
        ASSERT_NO_THROW(read = Catalogue::FromJson(withPlanted(first, second, b))) << b.pointer << " = " << b.value;
        ASSERT_TRUE(read.has_value()) << b.pointer << " = " << b.value;
        // Exactly one entry left means the bad one was dropped whole, not loaded with a default in
        // place of the bad field, and that its neighbour was not lost with it.
        ASSERT_EQ(read->list.size(), 1u) << b.pointer << " = " << b.value;
        EXPECT_EQ(read->list.front().id, second["id"].get<int>());
        // Entries are counted from 1 in the log, so the planted one, first in the list, is entry
        // 1.
        EXPECT_TRUE(loggedLine(platform::logsink::takeNew(), std::string(name) + " entry 1", b.named))
            << b.pointer << " = " << b.value;
    }
}

// A complete entry that loads as it stands, as the limits test shows by changing a few of its
// fields, so a skip can be put down to the planted value alone.
const json kItem = json::parse(R"({"id":2496,"name":"TownCenter","gridSize":4,
    "configuration":{"buildTime":120,"isCharacter":false,"speed":0,"attackRange":0,"defenceRange":0,
                     "healthPoints":1500,"hitPoints":0,"productionRate":0,"product":""},
    "idleSprites":[104,201],"walkSprites":[],"attackSprites":[],"destroyedSprites":[104,114]})");
// It has no configuration and no other sprite lists, yet has to load: a missing optional field is
// accepted, while one that is present with a bad value is not.
const json kOtherItem = json::parse(R"({"id":7666,"name":"Wall","gridSize":1,"idleSprites":[301]})");

const json kSprite = json::parse(R"({"id":101,"name":"patch_1","gridSize":1,"renderingLayer":"GROUND",
    "renderingOrder":0,"bottomTexture":{"texture":"village/ground/patch_1.png","offsetX":0,"offsetY":0,
    "scale":100,"numberOfColumns":1,"numberOfRows":1,"framesCount":1,"fps":1}})");
const json kOtherSprite = json::parse(R"({"id":301,"name":"wall","bottomTexture":{"texture":"w.png"}})");

}  // namespace

// The values fail in different ways. 4294967300 is 2^32 + 4 and would wrap to a valid grid size of
// 4 in 32 bits; 3.5e38 fits a double but not a float, whose largest value is about 3.4e38; 45 is
// one cell wider than the ground. Text such as "60" is refused rather than converted, and 1 is not
// taken as true for isCharacter.
TEST(LoaderRanges, ItemEntriesWithBadNumbersAreSkipped) {
    expectEachSkipped<ItemsCollection>(
        "ItemsCollection", kItem, kOtherItem,
        {
            {"/id", "18446744073709551615", "\"id\" is 18446744073709551615"},
            {"/id", "-1", "\"id\""},
            {"/id", "999", "\"id\""},
            {"/id", "9999", "\"id\""},
            {"/id", "2496.5", "\"id\" is not a whole number"},
            {"/id", "\"2496\"", "\"id\""},
            {"/id", "null", "\"id\""},
            {"/gridSize", "1e300", "\"gridSize\""},
            {"/gridSize", "0", "\"gridSize\""},
            {"/gridSize", "45", "\"gridSize\""},
            {"/gridSize", "2147483647", "\"gridSize\""},
            {"/gridSize", "-2147483648", "\"gridSize\""},
            {"/gridSize", "4294967300", "\"gridSize\""},
            {"/configuration/buildTime", "1e300", "\"buildTime\""},
            {"/configuration/buildTime", "-1", "\"buildTime\""},
            {"/configuration/speed", "3.5e38", "\"speed\""},
            {"/configuration/attackRange", "-1e39", "\"attackRange\""},
            {"/configuration/defenceRange", "65", "\"defenceRange\""},
            {"/configuration/healthPoints", "-5", "\"healthPoints\""},
            {"/configuration/hitPoints", "18446744073709551615", "\"hitPoints\""},
            {"/configuration/productionRate", "\"60\"", "\"productionRate\""},
            {"/configuration/isCharacter", "1", "\"isCharacter\""},
            {"/configuration/product", "5", "\"product\""},
            {"/configuration", "7", "configuration"},
            {"/idleSprites/1", "1e300", "\"idleSprites\""},
            {"/idleSprites/0", "18446744073709551615", "\"idleSprites\""},
            {"/walkSprites", "\"101\"", "\"walkSprites\""},
            {"/destroyedSprites/0", "99", "\"destroyedSprites\""},
            // Found by fuzz_itemcatalogue: a sprite id beyond every integer type was converted to int.
            {"/destroyedSprites/0", "10233333333333333333333333", "\"destroyedSprites\" is not a whole number"},
            {"/name", "7", "\"name\""},
            {"/thumb", "[]", "\"thumb\""},
        });
}

TEST(LoaderRanges, SpriteEntriesWithBadNumbersAreSkipped) {
    // The layer can be given as a name or as a whole number, so both forms are tried: "TOP" is no
    // known name, 3 is one past the highest number and 1e300 is not a whole number in the loader's
    // terms. The last case shows that a top texture is held to the same checks as the bottom one
    // once it is present.
    expectEachSkipped<SpriteCollection>("SpriteCollection", kSprite, kOtherSprite,
                                        {
                                            {"/id", "18446744073709551615", "\"id\""},
                                            {"/id", "99", "\"id\""},
                                            {"/gridSize", "1e300", "\"gridSize\""},
                                            {"/gridSize", "-4", "\"gridSize\""},
                                            {"/renderingLayer", "1e300", "\"renderingLayer\" is not a whole number"},
                                            {"/renderingLayer", "3", "\"renderingLayer\""},
                                            {"/renderingLayer", "-1", "\"renderingLayer\""},
                                            {"/renderingLayer", "\"TOP\"", "renderingLayer"},
                                            {"/renderingOrder", "100", "\"renderingOrder\""},
                                            {"/renderingOrder", "-1", "\"renderingOrder\""},
                                            {"/bottomTexture/numberOfColumns", "65536", "\"numberOfColumns\""},
                                            {"/bottomTexture/numberOfRows", "65536", "\"numberOfRows\""},
                                            {"/bottomTexture/numberOfColumns", "0", "\"numberOfColumns\""},
                                            {"/bottomTexture/framesCount", "4097", "\"framesCount\""},
                                            {"/bottomTexture/framesCount", "0", "\"framesCount\""},
                                            {"/bottomTexture/fps", "0", "\"fps\""},
                                            {"/bottomTexture/fps", "1e10", "\"fps\""},
                                            {"/bottomTexture/scale", "1e39", "\"scale\""},
                                            {"/bottomTexture/scale", "-100", "\"scale\""},
                                            {"/bottomTexture/offsetX", "1e300", "\"offsetX\""},
                                            {"/bottomTexture/offsetY", "-1001", "\"offsetY\""},
                                            {"/bottomTexture/texture", "5", "\"texture\""},
                                            {"/bottomTexture", "\"x\"", "\"texture\""},
                                            {"/topTexture/fps", "-2147483649", "\"fps\""},
                                        });
}

// The other side of the two tests above: these values sit just inside limits whose next step is
// refused there, such as grid size 44 against 45, id 9998 against 9999 and sprite id 100 against
// 99. A check written with the wrong comparison fails here.
TEST(LoaderRanges, ValuesAtTheLimitsLoad) {
    json item = kItem;
    item["id"] = 9998;
    item["gridSize"] = 44;
    // Seven days is 604800 seconds, small enough for a float to hold exactly, so the comparison
    // below can be an exact one.
    item["configuration"]["buildTime"] = 7 * 24 * 3600;
    item["configuration"]["attackRange"] = -64;
    item["idleSprites"] = {100, 998};
    const auto items = ItemsCollection::FromJson(json{{"list", {item}}});
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->list.size(), 1u);
    EXPECT_EQ(items->list[0].gridSize, 44);
    EXPECT_EQ(items->list[0].configuration.buildTime, 604800.0f);

    json sprite = kSprite;
    sprite["renderingLayer"] = 2;
    sprite["renderingOrder"] = 99;
    // 64 x 64 = 4096 cells, just as many as the frames asked for below, so the sheet is completely
    // full.
    sprite["bottomTexture"]["numberOfColumns"] = 64;
    sprite["bottomTexture"]["numberOfRows"] = 64;
    sprite["bottomTexture"]["framesCount"] = 4096;
    sprite["bottomTexture"]["fps"] = 60;
    const auto sprites = SpriteCollection::FromJson(json{{"list", {sprite}}});
    ASSERT_TRUE(sprites.has_value());
    ASSERT_EQ(sprites->list.size(), 1u);
    EXPECT_EQ(sprites->list[0].renderingLayer, Common::RenderingLayer::SPRITE);
    EXPECT_EQ(sprites->list[0].bottomTexture.framesCount, 4096);
}

// One good entry is enough for a catalogue to load, but a list with entries and none usable gives
// no value. An empty list is a different case and loads.
TEST(LoaderRanges, ACatalogueWhoseEveryEntryIsBadIsNotACatalogue) {
    std::string error;
    json bad = kItem;
    bad["gridSize"] = 1e300;
    EXPECT_FALSE(ItemsCollection::FromJson(json{{"list", {bad, bad}}}, &error).has_value());
    // The error names the first bad entry and still gives its id, which was readable although the
    // grid size was not.
    EXPECT_NE(error.find("entry 1 (id 2496): \"gridSize\""), std::string::npos) << error;
    EXPECT_TRUE(ItemsCollection::FromJson(json{{"list", json::array()}}).has_value());  // empty is fine
    EXPECT_FALSE(SpriteCollection::FromJson(json{{"list", {5}}}, &error).has_value());
}

// A number too large for a double used to escape the asset loader as an exception and abort the
// game; it is now an unreadable catalogue like any other, logged, and the tables stay empty.
TEST_F(TempDataDir, ACatalogueFileWithAHugeNumberIsUnreadableNotFatal) {
    fs::create_directories(dir / "data");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadItems reads it. The folder has to exist first, since opening a stream does not create
    // one.
    std::ofstream(dir / "data" / "ItemsCollection.json")
        << R"({"type":"ItemsCollection","list":[{"id":2496,"gridSize":1e400}]})";
    std::ofstream(dir / "data" / "SpriteCollection.json")
        << R"({"type":"SpriteCollection","list":[{"id":101,"renderingOrder":-1e400}]})";
    ::setenv("BRAMBLEGUARD_ASSETS", dir.c_str(), 1);
    EXPECT_NO_THROW(Items::LoadItems());
    EXPECT_NO_THROW(Sprites::LoadSprites());
    ::unsetenv("BRAMBLEGUARD_ASSETS");
    // The tables are static and an earlier test in the same process may have filled them, so a
    // failed load has to leave them empty rather than keep the old entries.
    EXPECT_TRUE(Items::items.empty());
    EXPECT_TRUE(Sprites::sprites.empty());
    EXPECT_TRUE(logged("data/ItemsCollection.json cannot be parsed"));
    Items::LoadItems();  // the real catalogue again for the tests that follow
    Sprites::LoadSprites();
}

namespace {
// How the save file takes one record: kept, dropped alone (a log line ending "; skipped"), or the
// whole file kept aside as not one of ours ("cannot be parsed").
enum class Outcome { Kept, Dropped, FileAside };
struct RecordCase {
    // Kept as text, not as a json value, because 1e400 can be written into a file but makes the
    // parser fail.
    const char* record;
    Outcome outcome;
    const char* logged;  // part of the log line expected
};
}  // namespace

TEST_F(TempDataDir, SaveFileRecordsWithBadNumbers) {
    // The ground check needs each item's size from the catalogue: a town centre is 4 wide, so at x
    // = 41 it would reach 45 and is dropped, while at x = 40 it ends on the last cell and is kept.
    Items::LoadItems();
    // What decides between the two failures is whether the record can be read into its types. A
    // missing field, a fraction or a number beyond int, such as 2147483648, puts the whole file
    // aside. A record that reads well but makes no sense, with a negative instance id or a place
    // off the ground, is dropped alone and the others stay.
    const RecordCase cases[] = {
        {R"({"instanceId":18446744073709551615,"itemId":7666,"posX":1,"posZ":1})", Outcome::FileAside,
         "\"instanceId\" is 18446744073709551615"},
        {R"({"instanceId":2147483648,"itemId":7666,"posX":1,"posZ":1})", Outcome::FileAside, "\"instanceId\""},
        {R"({"instanceId":3,"itemId":-9223372036854775809,"posX":1,"posZ":1})", Outcome::FileAside, "\"itemId\""},
        {R"({"instanceId":3,"itemId":7666,"posX":1e400,"posZ":1})", Outcome::FileAside, "cannot be parsed"},
        {R"({"instanceId":3,"itemId":7666,"posX":1.5,"posZ":1})", Outcome::FileAside, "\"posX\" is not a whole"},
        {R"({"instanceId":3,"itemId":7666,"posX":1})", Outcome::FileAside, "\"posZ\" is missing"},
        {R"({"instanceId":-1,"itemId":7666,"posX":1,"posZ":1})", Outcome::Dropped, "has a negative instance id"},
        {R"({"instanceId":3,"itemId":7666,"posX":2147483647,"posZ":1})", Outcome::Dropped, "lies outside the ground"},
        {R"({"instanceId":3,"itemId":2496,"posX":1,"posZ":-2147483648})", Outcome::Dropped, "lies outside the ground"},
        {R"({"instanceId":3,"itemId":2496,"posX":41,"posZ":40})", Outcome::Dropped, "lies outside the ground"},
        {R"({"instanceId":2147483647,"itemId":7666,"posX":43,"posZ":0})", Outcome::Kept, ""},
        {R"({"instanceId":0,"itemId":2496,"posX":40,"posZ":0})", Outcome::Kept, ""},
    };
    const fs::path file = dir / "StreamingAssets" / "db.json";
    for (const RecordCase& c : cases) {
        // Each case starts without the folder, so files set aside by the case before are gone and
        // the numbering begins again at 1, which the names checked below rely on.
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        // The first record is a valid wall at (0, 0). It shows whether a bad neighbour costs the
        // file one record or all of them.
        const std::string text =
            std::string(R"({"sceneData":{"items":[{"instanceId":1,"itemId":7666,"posX":0,"posZ":0},)") + c.record +
            "]}}";
        std::ofstream(file) << text;
        // A new manager for each case, so the scene comes from the file just written and not from
        // a village already held in memory.
        DataBaseManager db;
        ASSERT_NO_THROW(db.EnsureGameDataFileExists()) << c.record;
        const SceneData& scene = db.GetScene();
        // Taken after both calls, so lines from either are included, and taken in every case, so
        // none are left to be matched by the next one.
        const auto lines = platform::logsink::takeNew();
        switch (c.outcome) {
            case Outcome::Kept:
                ASSERT_EQ(scene.items.size(), 2u) << c.record;
                // The record is parsed only in this branch; parsing the 1e400 one here would
                // throw.
                EXPECT_EQ(scene.items[1].instanceId, json::parse(c.record)["instanceId"].get<int>());
                break;
            case Outcome::Dropped:
                ASSERT_EQ(scene.items.size(), 1u) << c.record;
                EXPECT_EQ(scene.items[0].instanceId, 1);
                EXPECT_TRUE(loggedLine(lines, c.logged, "; skipped")) << c.record;
                EXPECT_TRUE(fs::exists(file.string() + ".skipped-1")) << c.record;
                break;
            case Outcome::FileAside:
                EXPECT_EQ(scene.items.size(), 117u) << c.record;  // the default village in its place
                EXPECT_TRUE(loggedLine(lines, "cannot be parsed", c.logged)) << c.record;
                // The copy has to match the written text byte for byte, so nothing the player had
                // is lost. If the copy is missing, the empty fallback cannot equal the text and
                // the check fails.
                EXPECT_EQ(platform::files::readWholeFile(file.string() + ".broken-1").value_or(""), text);
                break;
        }
    }
}

TEST(LoaderRanges, ValidatorArithmeticHoldsNearTheIntLimits) {
    ItemsCollection items;
    items.list.resize(1);
    items.list[0].id = 2496;
    items.list[0].gridSize = 4;
    SceneData village;
    // Adding the size of 4 to INT_MAX or INT_MAX - 1 overflows a signed int, which is undefined
    // and in practice often wraps to a negative number that looks inside the ground. The records
    // are built directly because the save file's loader would have its say first.
    village.items = {{1, 2496, INT_MAX, 0}, {2, 2496, 0, INT_MAX - 1}, {3, 2496, INT_MIN, INT_MIN}};
    const auto problems = CatalogueValidator::CheckVillage("v", village, items);
    // One problem for each record: none is missed through overflow, and the one at INT_MIN on both
    // axes is not reported twice.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("v record 1 reaches outside the ground at (2147483647, 0)"), std::string::npos);

    SpriteCollection sprites;
    sprites.list.resize(1);
    sprites.list[0].id = 101;
    auto& sheet = sprites.list[0].bottomTexture;
    sheet.texture = "s.png";
    sheet.numberOfColumns = 65536;
    sheet.numberOfRows = 65536;  // 2^32 cells: the product must not wrap to 0
    sheet.framesCount = 5;
    // Wrapped to 0, the sheet would seem too small for its 5 frames and draw this complaint. Other
    // problems may be reported for these half-filled entries, so only this message is ruled out.
    for (const auto& p : CatalogueValidator::CheckCatalogues(ItemsCollection{}, sprites, {"s.png"})) {
        EXPECT_EQ(p.find("cannot hold its frames"), std::string::npos) << p;
    }
}
