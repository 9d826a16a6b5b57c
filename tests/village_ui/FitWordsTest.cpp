// A card's name keeps its words whole: the font gets smaller, never below the readable floor,
// until the widest word fits the box.
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/Font.h"
#include "platform/gfx/RichText.h"
#include "platform/gfx/TextLayout.h"
#include "platform/ui/Graphic.h"
#include "village_ui/FitWords.h"
#include "village_ui/WindowStyle.h"

namespace {

float boldWidth(const std::string& word, int size) {
    const platform::gfx::FontSet* f = platform::gfx::FontLibrary::shared().fonts(size);
    return f ? platform::gfx::measureText(platform::gfx::plainRun(word, glm::vec4(1.0f), true), *f).x : 0.0f;
}

struct Case {
    const char* text;
    int size;
    float width;
    int expected;  // 0: smaller than `size`, at least the floor, and the widest word fits
};

TEST(FitWords, ShrinksOnlyWhatWouldBreakAWordAndStopsAtTheReadableFloor) {
    ASSERT_NE(platform::gfx::FontLibrary::shared().fonts(30), nullptr) << "the bundled fonts are needed";
    const float decorations = boldWidth("DECORATIONS", 30);
    const Case cases[] = {
        {"ARMY", 30, 236.0f, 30},                                // fits as it is
        {"ELIXIR COLLECTOR", 30, 236.0f, 30},                    // each word fits; the line may wrap between them
        {"DECORATIONS", 30, decorations - 4.0f, 0},              // a little too wide: one size smaller or so
        {"DECORATIONS", 30, 40.0f, village_ui::look::kMinFont},  // never fits: the floor, not below
        {"", 30, 10.0f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        platform::ui::Text label;
        label.setText(c.text);
        label.bold = true;
        label.fontSize = c.size;
        const int chosen = village_ui::fitWords(label, c.width);
        EXPECT_EQ(chosen, label.fontSize);
        if (c.expected != 0) {
            EXPECT_EQ(chosen, c.expected);
        } else {
            EXPECT_LT(chosen, c.size);
            EXPECT_GE(chosen, village_ui::look::kMinFont);
            EXPECT_LE(boldWidth(c.text, chosen), c.width);
            EXPECT_GT(boldWidth(c.text, chosen + 1), c.width);
        }
    }
}

}  // namespace
