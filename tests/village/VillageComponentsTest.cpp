/*
 * Wakes the three components on one object of a headless runtime and checks what that leaves
 * behind: filled catalogues and a save file in the test's own data directory.
 */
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

// The three village components wake in a scene: the catalogues load and the save file appears.
TEST_F(TempDataDir, VillageComponentsWakeInTheScene) {
    // The catalogues are static and outlive a test, so entries loaded earlier could otherwise
    // satisfy the checks below.
    Items::items.clear();
    Sprites::sprites.clear();
    {
        platform::Runtime runtime;
        platform::GameObject& village = runtime.scene().createObject("Village");
        village.addComponent<Main>();
        auto* db = village.addComponent<DataBaseManager>();
        village.addComponent<GroundManager>();
        EXPECT_NE(Items::GetItem(7666), nullptr);
        EXPECT_FALSE(Sprites::sprites.empty());
        EXPECT_TRUE(std::filesystem::exists(dir / "StreamingAssets" / "db.json"));
        EXPECT_EQ(db->GetScene().items.size(), 117u);
    }
}
