// The rendering quality kept in the settings store: what is read back from what was stored.
#include "platform/gfx/RenderQuality.h"

#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace platform;
using gfx::RenderQuality;

namespace {

// A row fills in number or words, or leaves both empty for a key that was never written.
struct Stored {
    const char* what;
    std::optional<int> number;         // stored as an int
    std::optional<std::string> words;  // or as a string
    RenderQuality read;
};

class RenderQualityStored : public ::testing::TestWithParam<Stored> {};

TEST_P(RenderQualityStored, ReadsBackTheChoiceOrTheDefault) {
    SettingsStore store;
    // Declared after the store, so it ends before the store it points to is destroyed.
    PlayerPrefs::ScopedUse use{&store};
    const Stored& s = GetParam();
    if (s.number) PlayerPrefs::SetInt(gfx::kRenderQualityKey, *s.number);
    if (s.words) PlayerPrefs::SetString(gfx::kRenderQualityKey, *s.words);
    EXPECT_EQ(gfx::storedRenderQuality(), s.read);
}

// Only 0, 2 and 4 are choices. Any other number in the table, and the text "2" although it reads
// as a valid one, gives Four. The row names become test names, so each must be unique and made of
// letters, digits or underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Values, RenderQualityStored,
    ::testing::Values(Stored{"nothing", {}, {}, RenderQuality::Four}, Stored{"off", 0, {}, RenderQuality::Off},
                      Stored{"two", 2, {}, RenderQuality::Two}, Stored{"four", 4, {}, RenderQuality::Four},
                      Stored{"three", 3, {}, RenderQuality::Four}, Stored{"eight", 8, {}, RenderQuality::Four},
                      Stored{"negative", -2, {}, RenderQuality::Four},
                      Stored{"text", {}, std::string("2"), RenderQuality::Four}),
    [](const auto& param) { return std::string(param.param.what); });

TEST(RenderQuality, AChoiceIsStoredAndShowsFromTheNextWindow) {
    SettingsStore store;
    PlayerPrefs::ScopedUse use{&store};
    // False speaks of the running window alone; the lines below show that the choice was stored
    // all the same.
    EXPECT_FALSE(gfx::setRenderQuality(RenderQuality::Two)) << "no window here: it waits for the next start";
    // The fallback of -1 is no quality, so a key that was not written cannot pass for a stored
    // one.
    EXPECT_EQ(PlayerPrefs::GetInt(gfx::kRenderQualityKey, -1), 2);
    EXPECT_EQ(gfx::storedRenderQuality(), RenderQuality::Two);
    EXPECT_EQ(gfx::kDefaultRenderQuality, RenderQuality::Four) << "the quality the game has always had";
}

}  // namespace
