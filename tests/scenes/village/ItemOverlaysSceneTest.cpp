// The village scene's presentation companions: every item dressed with its overlays and effects,
// the village music from the generated clips looping at home, and a raid silencing it.
#include <gtest/gtest.h>

#include "platform/audio/SoundSource.h"
#include "shell/SceneNames.h"
#include "support/HeadlessGame.h"
#include "village/BaseItemScript.h"
#include "village/CameraEvent.h"
#include "village/VillageCore.h"
#include "village_overlays/SoundManager.h"
#include "village_overlays/UIScript.h"

namespace {

using testing_support::HeadlessGame;

// The village scene's sound player.
SoundManager* sounds(HeadlessGame& game) { return game.scene().findObjectOfType<SoundManager>(); }

std::vector<std::string> playing(HeadlessGame& game) {
    std::vector<std::string> names;
    for (platform::SoundSource* s : sounds(game)->PlayingSources()) names.push_back(s->clip->name());
    return names;
}

// The text of the label on a canvas with that name (the world object it follows has the name too).
std::string label(HeadlessGame& game, const std::string& name) {
    for (const auto& obj : game.scene().objects()) {
        if (obj->name() != name) continue;
        if (auto* text = obj->getComponent<platform::ui::Text>()) return text->text();
    }
    return "(none)";
}

TEST(VillageOverlaysScene, ItemsWearTheirOverlaysAndTheMusicPlaysUntilARaid) {
    HeadlessGame game(shell::kVillage);
    game.runtime->runFor(1.0);
    ::village::VillageCore& manager = *game.runtime->scene().findObjectOfType<::village::VillageCore>();
    ASSERT_TRUE(sounds(game) != nullptr);
    EXPECT_EQ(manager.links.sounds.get(), sounds(game));
    EXPECT_EQ(playing(game), std::vector<std::string>{"village_music"});

    BaseItemScript* town = nullptr;
    for (BaseItemScript* item : manager.items().all()) {
        EXPECT_TRUE(item->UI && item->Particles) << item->kindName();
        if (item->kindName() == "TownCenter") town = item;
    }
    ASSERT_NE(town, nullptr);
    manager.selection().onItemTap(CameraEvent{{}, town});
    game.runtime->step();
    EXPECT_EQ(label(game, "NameLabel"), "Town Center");
    EXPECT_EQ(playing(game), (std::vector<std::string>{"village_music", "tap_item"}));

    game.press("AttackButton");
    EXPECT_TRUE(playing(game).empty());
    game.runtime->runFor(2.0);
    EXPECT_TRUE(playing(game).empty());
    EXPECT_EQ(manager.gameMode(), Common::GameMode::ATTACK);
}

}  // namespace
