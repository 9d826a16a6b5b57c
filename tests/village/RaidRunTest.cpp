// A raid on its own: set up from a village the game carries, an army and a seed on a headless
// runtime with no menu, no windows and no sounds, troops deployed at points, played to its end.
// The same set-up and the same deployments give the same fingerprints and the same result.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "VillageFixture.h"
#include "platform/core/StateHash.h"

namespace {

using village::RaidArmy;
using village::RaidResult;
using village::RaidSetup;
using village::RaidUnit;

struct Deployment {
    RaidUnit unit;
    glm::vec3 point;
};

// What a played raid leaves: the fingerprints after the deployments, 5 seconds later and at the
// end, its result and the troops it lost.
struct PlayedRaid {
    std::vector<std::uint64_t> fingerprints;
    std::optional<RaidResult> result;
    int fallen = 0;
    int deployed = 0;
};

class RaidRunTest : public TempDataDir {
protected:
    void SetUp() override {
        TempDataDir::SetUp();
        store.open((dir / "settings.sqlite").string());
        use = std::make_unique<platform::PlayerPrefs::ScopedUse>(&store);
    }
    void TearDown() override {
        runtime.reset();
        use.reset();
        store.close();
        TempDataDir::TearDown();
    }

    // A fresh runtime with only the catalogues, the ground and the village core: no save file
    // (the home village is empty), no windows, no sounds, no camera.
    village::VillageCore& buildBare() {
        runtime = std::make_unique<platform::Runtime>();
        platform::Scene& scene = runtime->scene();
        platform::Scene::BuildScope building(scene);
        platform::GameObject& village = scene.createObject("Village");
        village.addComponent<Main>();
        auto* ground = village.addComponent<GroundManager>();
        platform::GameObject& items = scene.createObject("ItemsContainer");
        auto* core = scene.createObject("VillageCore").addComponent<village::VillageCore>();
        core->links.itemTemplate = village::MakeBaseItemTemplate();
        core->links.itemsContainer = &items;
        core->links.ground = ground;
        return *core;
    }

    // Sets the raid up, deploys, and plays until it ends (`limit` seconds of game time at most).
    PlayedRaid play(const RaidSetup& setup, const std::vector<Deployment>& deployments, int limit = 120) {
        village::VillageCore& core = buildBare();
        runtime->step();
        PlayedRaid played;
        EXPECT_TRUE(core.raid().setUp(setup));
        for (const Deployment& d : deployments) played.deployed += core.raid().deploy(d.unit, d.point) != nullptr;
        played.fingerprints.push_back(platform::stateHash(runtime->scene()));
        runtime->runFor(5.0);
        played.fingerprints.push_back(platform::stateHash(runtime->scene()));
        for (int second = 5; second < limit && !core.raid().ended(); ++second) runtime->runFor(1.0);
        played.fingerprints.push_back(platform::stateHash(runtime->scene()));
        played.result = core.raid().result();
        played.fallen = core.raid().fallen();
        return played;
    }

    platform::SettingsStore store;
    std::unique_ptr<platform::PlayerPrefs::ScopedUse> use;
    std::unique_ptr<platform::Runtime> runtime;
};

// Troops on both flanks of the enemy village and one beyond the grid's edge.
const std::vector<Deployment> kFlanks = [] {
    std::vector<Deployment> deployments;
    for (int i = 0; i < 10; ++i) deployments.push_back({RaidUnit::SwordMan, {4.0f, 0, 10.0f + i}});
    for (int i = 0; i < 9; ++i) deployments.push_back({RaidUnit::Archer, {40.0f, 0, 12.0f + i}});
    deployments.push_back({RaidUnit::Archer, {60.0f, 0, -8.0f}});
    return deployments;
}();

TEST_F(RaidRunTest, TheSameSetUpAndDeploymentsRepeatTheirFingerprintsAndResult) {
    const RaidSetup setup{.village = std::string(village::kEnemyVillageId), .army = {}, .seed = 11};
    const PlayedRaid first = play(setup, kFlanks);
    const PlayedRaid second = play(setup, kFlanks);
    EXPECT_EQ(first.deployed, 20);
    ASSERT_TRUE(first.result.has_value());
    EXPECT_TRUE(first.result->victory);
    EXPECT_EQ(*first.result, (RaidResult{.victory = true, .swordMenSent = 10, .archersSent = 10}));
    EXPECT_EQ(second.fingerprints, first.fingerprints);
    EXPECT_EQ(second.result, first.result);
    EXPECT_EQ(second.fallen, first.fallen);

    // The fingerprint sees the deployments: one troop elsewhere plays another raid.
    std::vector<Deployment> moved = kFlanks;
    moved.front().point = {20.0f, 0, 2.0f};
    EXPECT_NE(play(setup, moved).fingerprints.front(), first.fingerprints.front());
}

TEST_F(RaidRunTest, TheArmyOfTheSetUpBoundsTheDeploymentsAndDecidesTheDefeat) {
    const RaidSetup setup{
        .village = std::string(village::kEnemyVillageId), .army = {.swordMen = 2, .archers = 1}, .seed = 3};
    // Four taps in the middle of the village, one more than the army has.
    const std::vector<Deployment> middle(4, Deployment{RaidUnit::SwordMan, {22.0f, 0, 22.0f}});
    std::vector<Deployment> taps = middle;
    taps[1].unit = RaidUnit::Archer;
    taps[2].unit = RaidUnit::Archer;
    const PlayedRaid played = play(setup, taps, 600);
    EXPECT_EQ(played.deployed, 3);
    ASSERT_TRUE(played.result.has_value());
    EXPECT_EQ(*played.result, (RaidResult{.victory = false, .swordMenSent = 2, .archersSent = 1}));
    EXPECT_EQ(played.fallen, 3);
}

TEST_F(RaidRunTest, AnUnknownVillageSetsNothingUp) {
    village::VillageCore& core = buildBare();
    runtime->step();
    ASSERT_TRUE(core.raid().setUp({.village = std::string(village::kEnemyVillageId), .army = {}, .seed = 5}));
    const std::size_t items = core.items().all().size();
    EXPECT_FALSE(core.raid().setUp({.village = "nowhere", .army = {.swordMen = 1, .archers = 1}, .seed = 6}));
    EXPECT_EQ(core.items().all().size(), items);
    EXPECT_EQ(core.raid().army(), RaidArmy{});
    EXPECT_EQ(core.raid().seed(), std::optional<std::uint64_t>(5));
    EXPECT_EQ(core.gameMode(), Common::GameMode::ATTACK);
}

}  // namespace
