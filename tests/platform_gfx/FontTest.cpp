// The bundled fonts measured without a window.
#include "platform/gfx/Font.h"
#include "platform/gfx/TextRenderer.h"

#include <gtest/gtest.h>

using namespace platform::gfx;

// Checks glyph metrics, glyph pictures and text measuring. The first two tests ask the shared
// FontLibrary for a FontSet of one size and stop at once if it is null, since the later lines use
// the pointer; the last test goes through TextRenderer, which adds line wrapping and colour tags.
TEST(Font, TheBundledFontsOpenAndMeasure) {
    FontSet* f = FontLibrary::shared().fonts(20);
    ASSERT_NE(f, nullptr) << "assets/fonts/DejaVuSans.ttf should be found under the asset root";
    EXPECT_GT(f->advance(U'W', false), f->advance(U'i', false));
    EXPECT_GT(f->ascent(false), 0.0f);
    EXPECT_GT(f->descent(false), 0.0f);
    EXPECT_GE(f->lineSkip(false), f->ascent(false) + f->descent(false) - 1.0f);
    // Bold is its own, wider face.
    float regular = 0, bold = 0;
    for (char32_t c : std::u32string(U"Brambleguard")) {
        regular += f->advance(c, false);
        bold += f->advance(c, true);
    }
    EXPECT_GT(bold, regular);
}

TEST(Font, GlyphPicturesSitOnTheBaseline) {
    FontSet* f = FontLibrary::shared().fonts(32);
    ASSERT_NE(f, nullptr);
    GlyphBitmap a = f->rasterize(U'A', false), g = f->rasterize(U'g', false);
    ASSERT_GT(a.width, 0);
    EXPECT_GE(a.offset.y, -1);  // 'A' rests on the line
    EXPECT_LT(g.offset.y, -3);  // 'g' hangs below it
    // One alpha value per pixel of the picture, with no padding at the row ends.
    EXPECT_EQ(a.alpha.size(), static_cast<size_t>(a.width * a.height));
    EXPECT_EQ(f->rasterize(U' ', false).width, 0);
}

TEST(Font, MeasuringWrapsLongTextIntoNarrowBoxes) {
    TextRenderer text;
    TextStyle style;
    style.fontSize = 18;
    glm::vec2 oneLine = text.measure("Deploy fighters to defend the king", style);
    // Two lines of 45% hold only about 90% of the text, so it needs at least three; hence the 2.5
    // line heights below.
    glm::vec2 wrapped = text.measure("Deploy fighters to defend the king", style, oneLine.x * 0.45f);
    EXPECT_LE(wrapped.x, oneLine.x * 0.45f);
    EXPECT_GT(wrapped.y, oneLine.y * 2.5f);
    // Tags take no room.
    EXPECT_EQ(text.measure("<color=#FF0000FF>gold</color>", style), text.measure("gold", style));
}
