/*
 * Breaks styled runs into lines and gives each glyph a pen position inside a box. Runs are first
 * flattened into characters that carry their own style, so a word may change style halfway and
 * still wrap as one word. Each paragraph goes through a greedy line breaker; then the number of
 * lines, the height of the block and the start of each line are worked out, and the glyphs are
 * placed. Measuring and placing follow the same advance and kerning rules, which must stay in step
 * or aligned text would shift. Coordinates have y upwards, so later lines have smaller baselines.
 */
#include "platform/gfx/TextLayout.h"

#include "platform/core/Utf8.h"

#include <algorithm>

namespace platform::gfx {
namespace {

struct Ch {
    char32_t cp;
    bool bold;
    glm::vec4 color;
};

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Fills lines greedily: a word goes on the current line if it fits, otherwise on a new one. The
// metrics are held by reference and must outlive the breaker.
class LineBreaker {
public:
    LineBreaker(const GlyphMetrics& m, float maxWidth, bool wrap)
        : m_(m), maxWidth_(maxWidth), wrap_(wrap && maxWidth > 0.0f) {}

    // Adds at least one line, even for an empty paragraph, so blank lines keep their height.
    void paragraph(const std::vector<Ch>& chars) {
        cur_.clear();
        curWidth_ = 0.0f;
        size_t i = 0;
        while (i < chars.size()) {
            size_t j = i;
            // Tokens alternate between a stretch of spaces and a stretch of anything else.
            bool space = isSpace(chars[i].cp);
            while (j < chars.size() && isSpace(chars[j].cp) == space) ++j;
            std::vector<Ch> token(chars.begin() + static_cast<long>(i), chars.begin() + static_cast<long>(j));
            i = j;
            // Spaces are added without a width check, so they may hang past the edge; they never
            // cause a break themselves.
            if (space) {
                push(token);
                continue;
            }
            if (!wrap_ || widthWith(token) <= maxWidth_) {
                push(token);
                continue;
            }
            // With a width of 50 and glyphs 10 wide, "aaa bbb" reaches 40 after the space; "bbb"
            // would make it 70, so "aaa" is emitted and "bbb" starts the next line.
            if (hasContent()) emit();  // the trailing spaces go with the broken line
            if (widthWith(token) <= maxWidth_) {
                push(token);
                continue;
            }
            // A word wider than the whole line: break it between letters.
            for (const Ch& c : token) {
                std::vector<Ch> one{c};
                // The content check puts at least one letter on each line, even when a letter is
                // wider than the box. At width 25 with letters 10 wide, "abcde" becomes "ab",
                // "cd", "e".
                if (hasContent() && widthWith(one) > maxWidth_) emit();
                push(one);
            }
        }
        emit();
    }

    std::vector<std::vector<Ch>> lines;

private:
    // Kerning applies only between neighbours of the same weight; `prev` is null at the start of a
    // line.
    float advance(const Ch* prev, const Ch& c) const {
        float a = m_.advance(c.cp, c.bold);
        if (prev && prev->bold == c.bold) a += m_.kerning(prev->cp, c.cp, c.bold);
        return a;
    }
    // Measures on from the last character already on the line, so kerning across the join is
    // counted.
    float widthWith(const std::vector<Ch>& token) const {
        float w = curWidth_;
        const Ch* prev = cur_.empty() ? nullptr : &cur_.back();
        for (const Ch& c : token) {
            w += advance(prev, c);
            prev = &c;
        }
        return w;
    }
    void push(const std::vector<Ch>& token) {
        // The width must be taken before the insert, because widthWith reads the old end of the
        // line.
        curWidth_ = widthWith(token);
        cur_.insert(cur_.end(), token.begin(), token.end());
    }
    bool hasContent() const {
        return std::any_of(cur_.begin(), cur_.end(), [](const Ch& c) { return !isSpace(c.cp); });
    }
    // Also closes the last line of a paragraph, so trailing spaces go there too. A line of nothing
    // but spaces keeps them, since hasContent is false.
    void emit() {
        // Spaces where a line was broken are not drawn.
        while (!cur_.empty() && isSpace(cur_.back().cp) && hasContent()) cur_.pop_back();
        lines.push_back(cur_);
        cur_.clear();
        curWidth_ = 0.0f;
    }

    const GlyphMetrics& m_;
    float maxWidth_;
    bool wrap_;
    std::vector<Ch> cur_;
    float curWidth_ = 0.0f;
};

std::vector<std::vector<Ch>> breakLines(const std::vector<TextRun>& runs, const GlyphMetrics& metrics, float maxWidth,
                                        bool wrap, bool& anyBold, bool& anyRegular) {
    LineBreaker breaker(metrics, maxWidth, wrap);
    std::vector<Ch> para;
    anyBold = anyRegular = false;
    for (const TextRun& run : runs) {
        for (char32_t cp : decodeUtf8(run.text)) {
            // Dropping carriage returns makes "\r\n" a single line break.
            if (cp == U'\r') continue;
            if (cp == U'\n') {
                breaker.paragraph(para);
                para.clear();
                continue;
            }
            (run.bold ? anyBold : anyRegular) = true;
            para.push_back(Ch{cp, run.bold, run.color});
        }
    }
    // The text after the last new-line is a paragraph even when empty: "a\n" gives two lines, and
    // empty text gives one.
    breaker.paragraph(para);
    return std::move(breaker.lines);
}

// Trailing spaces are left out so they do not push centred or right-aligned text aside; a line of
// only spaces has width 0.
float lineWidth(const std::vector<Ch>& line, const GlyphMetrics& m) {
    size_t end = line.size();
    while (end > 0 && isSpace(line[end - 1].cp)) --end;
    float w = 0.0f;
    for (size_t i = 0; i < end; ++i) {
        w += m.advance(line[i].cp, line[i].bold);
        if (i > 0 && line[i - 1].bold == line[i].bold) w += m.kerning(line[i - 1].cp, line[i].cp, line[i].bold);
    }
    return w;
}

struct VerticalMetrics {
    float ascent, descent, advance;
};

// Text without any glyphs uses the regular sizes. When both weights occur, the larger of each size
// is taken, so all lines share one spacing.
VerticalMetrics verticalMetrics(const GlyphMetrics& m, bool anyBold, bool anyRegular, float spacing) {
    bool useBold = anyBold && !anyRegular;
    float asc = m.ascent(useBold), desc = m.descent(useBold), skip = m.lineSkip(useBold);
    if (anyBold && anyRegular) {
        asc = std::max(asc, m.ascent(true));
        desc = std::max(desc, m.descent(true));
        skip = std::max(skip, m.lineSkip(true));
    }
    return {asc, desc, skip * spacing};
}
}  // namespace

TextLayout layoutText(const std::vector<TextRun>& runs, const GlyphMetrics& metrics, const LayoutOptions& options,
                      const Rect& box) {
    bool anyBold = false, anyRegular = false;
    auto lines = breakLines(runs, metrics, box.width, options.wrap, anyBold, anyRegular);
    VerticalMetrics vm = verticalMetrics(metrics, anyBold, anyRegular, options.lineSpacing);
    // Line spacing counts only between baselines: with ascent 12, descent 4 and advance 20, one
    // line is 16 high and three are 56.
    auto blockHeight = [&](size_t n) {
        return n == 0 ? 0.0f : vm.ascent + vm.descent + static_cast<float>(n - 1) * vm.advance;
    };

    size_t count = lines.size();
    // The 0.01 allows for rounding, so a line that just fits is not lost. The count can fall to 0
    // when not even one line fits.
    if (options.truncateVertically) {
        while (count > 0 && blockHeight(count) > box.height + 0.01f) --count;
    }
    float h = blockHeight(count);
    float top = box.top();
    // Half the block lies above the box's middle and half below, so a block taller than the box
    // sticks out equally at both ends.
    if (options.vertical == VAlign::kMiddle) top = box.y + box.height * 0.5f + h * 0.5f;
    if (options.vertical == VAlign::kBottom) top = box.y + h;

    TextLayout out;
    out.size.y = h;
    for (size_t li = 0; li < count; ++li) {
        const auto& line = lines[li];
        LayoutLine ll;
        ll.width = lineWidth(line, metrics);
        ll.baseline = top - vm.ascent - static_cast<float>(li) * vm.advance;
        ll.firstGlyph = out.glyphs.size();
        float x = box.x;
        if (options.horizontal == HAlign::kCenter) x = box.x + (box.width - ll.width) * 0.5f;
        if (options.horizontal == HAlign::kRight) x = box.right() - ll.width;
        for (size_t i = 0; i < line.size(); ++i) {
            const Ch& c = line[i];
            // Kerning moves the pen before the glyph is placed, so it belongs to the gap and not
            // to either glyph's advance.
            if (i > 0 && line[i - 1].bold == c.bold) x += metrics.kerning(line[i - 1].cp, c.cp, c.bold);
            PlacedGlyph g;
            g.codePoint = c.cp;
            g.bold = c.bold;
            g.color = c.color;
            g.pen = {x, ll.baseline};
            g.advance = metrics.advance(c.cp, c.bold);
            g.line = static_cast<int>(li);
            out.glyphs.push_back(g);
            x += g.advance;
        }
        ll.glyphCount = out.glyphs.size() - ll.firstGlyph;
        out.size.x = std::max(out.size.x, ll.width);
        out.lines.push_back(ll);
    }
    return out;
}

glm::vec2 measureText(const std::vector<TextRun>& runs, const GlyphMetrics& metrics, float maxWidth,
                      float lineSpacing) {
    LayoutOptions o;
    o.wrap = maxWidth > 0.0f;
    o.lineSpacing = lineSpacing;
    // The box height of 0 does no harm, because truncation is off by default and the alignment
    // moves only positions, not the size.
    return layoutText(runs, metrics, o, Rect{0.0f, 0.0f, maxWidth, 0.0f}).size;
}

}  // namespace platform::gfx
