// The class-wide settings API the game calls, and which store serves it.
#include "platform/store/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform_store/TempDir.h"

namespace {
using platform::PlayerPrefs;
using platform::SettingsStore;

// After use(nullptr), store() still returns a store that can be called, only not an open one, so
// reads and writes go through it without a null check.
TEST(PlayerPrefsTest, WithNoStoreBoundValuesLiveInMemory) {
    PlayerPrefs::use(nullptr);
    EXPECT_FALSE(PlayerPrefs::store().isOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("unbound-gold", 7), 7);
    PlayerPrefs::SetInt("unbound-gold", 3);
    PlayerPrefs::SetString("unbound-name", "Di");
    EXPECT_EQ(PlayerPrefs::GetInt("unbound-gold", 7), 3);
    EXPECT_EQ(PlayerPrefs::GetString("unbound-name"), "Di");
    EXPECT_TRUE(PlayerPrefs::HasKey("unbound-name"));
    // The key exists but holds a string, so the int read gives the caller's -1. HasKey being true
    // does not promise that GetInt finds a value.
    EXPECT_EQ(PlayerPrefs::GetInt("unbound-name", -1), -1);
}

TEST(PlayerPrefsTest, BoundStoreServesEveryCallAndScopedUseRestoresThePrevious) {
    platform::logsink::setEchoToStderr(false);
    store_test::TempDir dir;
    SettingsStore outer;
    SettingsStore inner;
    ASSERT_TRUE(inner.open(dir.file("settings.sqlite")));
    // outer is never opened, so its gold lives in memory. The binding is declared after both
    // stores and therefore ends before either is destroyed.
    PlayerPrefs::ScopedUse useOuter(&outer);
    PlayerPrefs::SetInt("gold", 1);
    {
        PlayerPrefs::ScopedUse useInner(&inner);
        EXPECT_FALSE(PlayerPrefs::HasKey("gold"));
        PlayerPrefs::SetInt("gold", 2);
        EXPECT_EQ(&PlayerPrefs::store(), &inner);
    }
    EXPECT_EQ(&PlayerPrefs::store(), &outer);
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 1);
    EXPECT_EQ(inner.getInt("gold"), 2);
}

}  // namespace
