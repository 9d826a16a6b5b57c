#pragma once
// Lays styled text out in a rectangle: lines broken at new-line characters and, when wrapping,
// between words (a word wider than the rectangle is broken between letters), each line aligned
// left, centred or right, and the block aligned to the top, middle or bottom. Pure code: the glyph
// sizes come from a GlyphMetrics source (a real font, or a fixed-width stand-in in tests).
#include "platform/gfx/Rect.h"
#include "platform/gfx/RichText.h"

#include <glm/vec2.hpp>

#include <vector>

namespace platform::gfx {

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kMiddle, kBottom };

// Sizes of the glyphs of one font at one pixel size, in pixels.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    // Height above the baseline and depth below it (positive).
    virtual float ascent(bool bold) const = 0;
    virtual float descent(bool bold) const = 0;
    // Distance from one baseline to the next.
    virtual float lineSkip(bool bold) const = 0;
    // How far the pen moves after the glyph.
    virtual float advance(char32_t codePoint, bool bold) const = 0;
    // Extra pen movement between two neighbours (usually negative or zero).
    virtual float kerning(char32_t /*previous*/, char32_t /*current*/, bool /*bold*/) const { return 0.0f; }
};

// How to lay a text out.
struct LayoutOptions {
    HAlign horizontal = HAlign::kLeft;
    VAlign vertical = VAlign::kTop;
    bool wrap = true;                 // break lines to fit the rectangle's width
    bool truncateVertically = false;  // drop lines that do not fit entirely in the height
    float lineSpacing = 1.0f;         // multiplies the distance between baselines
};

// One glyph at its place: `pen` is where its baseline starts, in screen pixels.
struct PlacedGlyph {
    char32_t codePoint = 0;
    bool bold = false;
    glm::vec4 color{1.0f};
    glm::vec2 pen{0.0f};
    float advance = 0.0f;
    int line = 0;
};

// One line of the result.
struct LayoutLine {
    float width = 0.0f;     // pixels, without trailing spaces
    float baseline = 0.0f;  // y of the baseline in screen pixels
    size_t firstGlyph = 0;
    size_t glyphCount = 0;
};

// The laid-out text.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // spaces included, new-line characters left out
    std::vector<LayoutLine> lines;
    glm::vec2 size{0.0f};  // width of the widest line, height of the block of lines
};

// Lays `runs` out in `box`. With wrapping off (or a box of width 0) lines break only at new lines.
TextLayout layoutText(const std::vector<TextRun>& runs, const GlyphMetrics& metrics, const LayoutOptions& options,
                      const Rect& box);
// The size the text needs when its lines may be at most `maxWidth` wide (0: no limit).
glm::vec2 measureText(const std::vector<TextRun>& runs, const GlyphMetrics& metrics, float maxWidth = 0.0f,
                      float lineSpacing = 1.0f);

}  // namespace platform::gfx
