// The glyph atlas: a font size's alphabet drawn at its first use, late glyphs on a page of their
// own, and pages dropped and started again at their limit. Needs no window.
#include "platform/gfx/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform::gfx;

namespace {
FontSet& fontsOf(int size) {
    FontSet* f = FontLibrary::shared().fonts(size);
    if (!f) throw std::runtime_error("the bundled font cannot be opened");
    return *f;
}
}  // namespace

TEST(GlyphAtlas, TheFirstGlyphOfASizeBringsItsWholeAlphabetAndLaterOnesAddNothing) {
    GlyphAtlas atlas;
    FontSet& f = fontsOf(24);
    ASSERT_NE(atlas.find(f, U'0', false), nullptr);
    const size_t afterFirst = atlas.glyphCount();
    EXPECT_GE(afterFirst, GlyphAtlas::kAlphabet.size());
    // A countdown, a gold amount and a name of the alphabet: all there already, on one page.
    for (char32_t c : std::u32string(U"01:59:59 1234 Gold Aria ~{}")) {
        const GlyphEntry* e = atlas.find(f, c, false);
        if (c == U' ') {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->page, 0);
    }
    EXPECT_EQ(atlas.glyphCount(), afterFirst);
    EXPECT_EQ(atlas.pageCount(), 1u);
    // Bold is its own alphabet, on the same page.
    ASSERT_NE(atlas.find(f, U'7', true), nullptr);
    EXPECT_GE(atlas.glyphCount(), afterFirst + GlyphAtlas::kAlphabet.size() - 6);
    EXPECT_EQ(atlas.pageCount(), 1u);
}

TEST(GlyphAtlas, AGlyphOutsideTheAlphabetGoesOnALatePageAndLeavesTheAlphabetsAlone) {
    GlyphAtlas atlas(2048, 256);
    FontSet& f = fontsOf(30);
    atlas.find(f, U'A', false);
    const GlyphEntry* late = atlas.find(f, U'\u00e9', false);  // é
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->page, 1);
    EXPECT_EQ(atlas.pageTexture(1)->width(), 256);
    EXPECT_EQ(atlas.pageTexture(0)->width(), 2048);
    // The next late glyph joins it, beside the first.
    const GlyphEntry* next = atlas.find(f, U'\u00f1', false);  // ñ
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->page, 1);
    EXPECT_EQ(atlas.pageCount(), 2u);
}

TEST(GlyphAtlas, FullPagesGrowIntoNewOnesAndAtTheLimitAllStartAgain) {
    // Tiny pages: each size's alphabet fills several, so the limit is reached within a few sizes.
    GlyphAtlas atlas(160, 64);
    std::set<size_t> counts;
    for (int size = 20; size <= 40; size += 2) {
        FontSet& f = fontsOf(size);
        const GlyphEntry* e = atlas.find(f, U'W', false);
        ASSERT_NE(e, nullptr) << "size " << size;
        // The entry points into a page that exists, inside it.
        ASSERT_LT(static_cast<size_t>(e->page), atlas.pageCount());
        EXPECT_GE(e->uv.x, 0.0f);
        EXPECT_LE(e->uv.right(), 1.0f);
        EXPECT_LE(e->uv.top(), 1.0f);
        EXPECT_LE(atlas.pageCount(), static_cast<size_t>(GlyphAtlas::kMaxPages));
        counts.insert(atlas.pageCount());
    }
    EXPECT_GT(counts.size(), 1u);
    // A picture larger than any page has no place, and says so.
    GlyphAtlas small(32, 16);
    EXPECT_EQ(small.find(fontsOf(120), U'W', false), nullptr);
}
