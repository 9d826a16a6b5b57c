// The raid as a player follows it: the tap hint stays while a troop is left to send, every hit
// flashes where it lands and a bow's hit has its arrow fly there, and the result tells how much
// of the village fell.
#include <gtest/gtest.h>

#include <string>

#include "VillageWindowsFixture.h"
#include "village/BaseItemScript.h"
#include "village/CameraEvent.h"
#include "village/VillageCore.h"
#include "village_ui/UIManager.h"

namespace {

using testing_support::VillageWindows;

// A raid begun: the enemy village is loaded and its overlay is up.
struct Raid : VillageWindows {
    Raid() {
        game.press("AttackButton");
        game.runtime->runFor(3.0);
    }
    int count(const std::string& name) {
        int n = 0;
        for (const auto& o : game.scene().objects()) n += o->name() == name && !o->destroyRequested();
        return n;
    }
    // Sends one troop of the kind (0 sword man, 1 archer) to a far corner of the ground.
    BaseItemScript* send(int kind) {
        manager->raid().chosenUnit = static_cast<::village::RaidUnit>(kind);
        manager->selection().onTapGround(CameraEvent{{1.0f, 0.0f, 1.0f}, {}});
        game.runtime->step();
        BaseItemScript* last = nullptr;
        for (BaseItemScript* item : manager->items().all())
            if (item->isCharacter()) last = item;
        return last;
    }
};

TEST(RaidLook, TheTapHintStaysWhileATroopIsLeftAndGoesWithTheLast) {
    Raid raid;
    ASSERT_TRUE(raid.game.active("RaidHint"));
    for (int i = 0; i < 10; ++i) raid.send(0);
    for (int i = 0; i < 9; ++i) raid.send(1);
    EXPECT_TRUE(raid.game.active("RaidHint")) << "one archer is left";
    raid.send(1);
    EXPECT_FALSE(raid.game.active("RaidHint"));
    raid.send(1);  // a tap with nobody left changes nothing
    EXPECT_FALSE(raid.game.active("RaidHint"));
}

TEST(RaidLook, EveryHitFlashesAndABowsHitHasItsArrow) {
    const struct {
        int kind;
        int arrows;
    } cases[] = {{0, 0}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Raid raid;
        BaseItemScript* attacker = raid.send(c.kind);
        ASSERT_NE(attacker, nullptr);
        BaseItemScript* town = raid.first("TownCenter");
        ASSERT_NE(town, nullptr);
        const int flashes = raid.count("HitFlash(Clone)");
        const int arrows = raid.count("FlyingArrow(Clone)");
        town->OnReceiveHit(*attacker);
        raid.game.runtime->step();
        EXPECT_EQ(raid.count("HitFlash(Clone)"), flashes + 1);
        EXPECT_EQ(raid.count("FlyingArrow(Clone)"), arrows + c.arrows);
        raid.game.runtime->runFor(0.25);  // the arrow has landed
        EXPECT_EQ(raid.count("FlyingArrow(Clone)"), 0);
    }
}

TEST(RaidLook, TheResultTellsTheShareOfTheVillageThatFell) {
    // Of the buildings a victory needs: the first `fallen` of them are down.
    for (const int fallenShareOfFour : {0, 1, 4}) {
        SCOPED_TRACE(fallenShareOfFour);
        Raid raid;
        std::vector<BaseItemScript*> buildings;
        int walls = 0;
        for (BaseItemScript* item : raid.manager->items().all()) {
            if (item->isCharacter()) continue;
            if (item->kindName() == "Wall") {
                item->isDestroyed = fallenShareOfFour > 0;  // walls never count
                ++walls;
                continue;
            }
            buildings.push_back(item);
        }
        ASSERT_GE(buildings.size(), 4u);
        ASSERT_GT(walls, 0);
        const std::size_t fallen = buildings.size() * static_cast<std::size_t>(fallenShareOfFour) / 4;
        for (std::size_t i = 0; i < fallen; ++i) buildings[i]->isDestroyed = true;
        raid.windows().ShowResultWindow(fallenShareOfFour == 4, 3, 0);
        raid.game.runtime->step();
        const int percent = static_cast<int>(fallen * 100 / buildings.size());
        EXPECT_EQ(raid.text("DestroyedText"), std::to_string(percent) + "% destroyed");
    }
}

}  // namespace
