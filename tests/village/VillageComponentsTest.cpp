#include <gtest/gtest.h>

#include <filesystem>

#include "TempDataDir.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "village/DataBaseManager.h"
#include "village/GroundManager.h"
#include "village/Items.h"
#include "village/Main.h"
#include "village/Sprites.h"

// The three village components wake in a scene: the catalogues load, the save file appears and
// the singletons register themselves (and forget themselves when destroyed).
TEST_F(TempDataDir, VillageComponentsWakeInTheScene) {
    Items::items.clear();
    Sprites::sprites.clear();
    {
        platform::Runtime runtime;
        platform::GameObject& village = runtime.scene().createObject("Village");
        auto* main = village.addComponent<Main>();
        auto* db = village.addComponent<DataBaseManager>();
        auto* ground = village.addComponent<GroundManager>();
        EXPECT_EQ(Main::instance, main);
        EXPECT_EQ(DataBaseManager::instance, db);
        EXPECT_EQ(GroundManager::instance, ground);
        EXPECT_NE(Items::GetItem(7666), nullptr);
        EXPECT_FALSE(Sprites::sprites.empty());
        EXPECT_TRUE(std::filesystem::exists(dir / "StreamingAssets" / "db.json"));
        EXPECT_EQ(db->GetScene().items.size(), 117u);
    }
    EXPECT_EQ(Main::instance, nullptr);
    EXPECT_EQ(DataBaseManager::instance, nullptr);
    EXPECT_EQ(GroundManager::instance, nullptr);
}
