// Line breaking and alignment of text in a rectangle, with a fixed-width stand-in font.
#include "platform/gfx/TextLayout.h"

#include <gtest/gtest.h>

using namespace platform::gfx;

namespace {
// Every glyph 10 px wide (bold 12), ascent 16, descent 4, 24 px between baselines.
class FixedMetrics : public GlyphMetrics {
public:
    float ascent(bool) const override { return 16.0f; }
    float descent(bool) const override { return 4.0f; }
    float lineSkip(bool) const override { return 24.0f; }
    // The character is ignored, so a width in these tests is simply a count of letters, spaces
    // included. Bold differs so that a run measured in the wrong style gives a different sum.
    float advance(char32_t, bool bold) const override { return bold ? 12.0f : 10.0f; }
};

std::vector<std::string> lineTexts(const TextLayout& l) {
    std::vector<std::string> out;
    for (const LayoutLine& line : l.lines) {
        std::string s;
        // A line does not hold its letters but points to a stretch of the layout's shared glyph
        // list. The cast to char is good for plain ASCII, which is what the tests use.
        for (size_t i = 0; i < line.glyphCount; ++i) s += static_cast<char>(l.glyphs[line.firstGlyph + i].codePoint);
        out.push_back(s);
    }
    return out;
}

const FixedMetrics kMetrics;
}  // namespace

TEST(TextLayout, WrapsBetweenWordsToFitTheWidth) {
    LayoutOptions o;
    TextLayout l = layoutText(plainRun("the red king waits"), kMetrics, o, Rect{0, 0, 90, 200});
    // "the red" is 70 wide, and " king" would make it 120. "king waits" is 100, just over 90, so
    // it breaks as well. The space at a break belongs to neither line.
    EXPECT_EQ(lineTexts(l), (std::vector<std::string>{"the red", "king", "waits"}));
    for (const LayoutLine& line : l.lines) EXPECT_LE(line.width, 90.0f);
}

TEST(TextLayout, BreaksAWordWiderThanTheLine) {
    TextLayout l = layoutText(plainRun("abcdefghijk"), kMetrics, {}, Rect{0, 0, 40, 200});
    EXPECT_EQ(lineTexts(l), (std::vector<std::string>{"abcd", "efgh", "ijk"}));
}

TEST(TextLayout, NewLinesAlwaysBreakAndEmptyLinesCount) {
    LayoutOptions o;
    // With wrapping off, "two three" stays whole although its 90 is three times the width of the
    // box.
    o.wrap = false;
    TextLayout l = layoutText(plainRun("one\n\ntwo three"), kMetrics, o, Rect{0, 0, 30, 200});
    EXPECT_EQ(lineTexts(l), (std::vector<std::string>{"one", "", "two three"}));
    // The first line takes ascent and descent, 20, and each further one adds a line skip of 24,
    // the empty one included: 68 in all.
    EXPECT_FLOAT_EQ(l.size.y, 16 + 4 + 2 * 24);
}

TEST(TextLayout, AlignsLinesAndTheBlock) {
    struct Case {
        HAlign h;
        VAlign v;
        float firstX, firstBaseline;
    };
    // Box 200 x 100 at (50, 20); text "abcd" is 40 wide, one line 20 tall.
    const Case cases[] = {
        {HAlign::kLeft, VAlign::kTop, 50, 120 - 16},
        {HAlign::kCenter, VAlign::kMiddle, 50 + 80, 20 + 50 + 10 - 16},
        {HAlign::kRight, VAlign::kBottom, 250 - 40, 20 + 20 - 16},
    };
    // Worked for the middle case: x is 50 + (200 - 40) / 2 = 130. The block is 20 tall around y
    // 70, so its top is at 80, and the baseline lies the ascent of 16 below, at 64.
    for (const Case& c : cases) {
        LayoutOptions o;
        o.horizontal = c.h;
        o.vertical = c.v;
        TextLayout l = layoutText(plainRun("abcd"), kMetrics, o, Rect{50, 20, 200, 100});
        ASSERT_EQ(l.glyphs.size(), 4u);
        EXPECT_FLOAT_EQ(l.glyphs[0].pen.x, c.firstX);
        EXPECT_FLOAT_EQ(l.glyphs[0].pen.y, c.firstBaseline);
    }
}

TEST(TextLayout, LinesGoDownTheScreen) {
    TextLayout l = layoutText(plainRun("a\nb"), kMetrics, {}, Rect{0, 0, 100, 100});
    ASSERT_EQ(l.lines.size(), 2u);
    // The y axis points up, so a later line has the smaller baseline.
    EXPECT_FLOAT_EQ(l.lines[0].baseline - l.lines[1].baseline, 24.0f);
}

TEST(TextLayout, TruncationDropsLinesThatDoNotFit) {
    LayoutOptions o;
    o.truncateVertically = true;
    // Two lines need 20 + 24 = 44 of the 50; a third would need 68.
    TextLayout l = layoutText(plainRun("a\nb\nc"), kMetrics, o, Rect{0, 0, 100, 50});  // room for two
    EXPECT_EQ(lineTexts(l), (std::vector<std::string>{"a", "b"}));
}

TEST(TextLayout, StyledRunsKeepTheirColoursAndWidths) {
    auto runs = parseRichText("ab<color=#FF0000FF><b>cd</b></color>");
    TextLayout l = layoutText(runs, kMetrics, {}, Rect{0, 0, 500, 100});
    ASSERT_EQ(l.glyphs.size(), 4u);
    EXPECT_EQ(l.glyphs[2].color, glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(l.glyphs[3].bold);
    // The pen starts after two plain letters and one bold one, at 32; the last bold letter brings
    // the full width to 44.
    EXPECT_FLOAT_EQ(l.glyphs[3].pen.x, 10 + 10 + 12);
    EXPECT_FLOAT_EQ(l.size.x, 44.0f);
}

TEST(TextLayout, MeasureGivesTheNeededSize) {
    EXPECT_EQ(measureText(plainRun("abc de"), kMetrics), glm::vec2(60, 20));
    // At a limit of 35 the text breaks into "abc" and "de". The width given back is that of the
    // widest line, 30, and not the limit; the height is 20 + 24.
    EXPECT_EQ(measureText(plainRun("abc de"), kMetrics, 35.0f), glm::vec2(30, 44));
}
