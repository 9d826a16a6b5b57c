/*
 * Turns a styled string into runs, lays the runs out or measures them with the fonts of the
 * style's size, and draws the placed glyphs as textured quads. Layout and measuring build their
 * runs in the same way, so both read tags alike. Drawing finds each glyph in the atlas and gathers
 * its quad in a batch for that glyph's page, then hands each used batch to the painter.
 */
#include "platform/gfx/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace platform::gfx {

TextRenderer::TextRenderer(FontLibrary& fonts, int atlasPageSize) : fonts_(fonts), atlas_(atlasPageSize) {}

std::vector<TextRun> TextRenderer::runsOf(std::string_view text, const TextStyle& style) {
    return style.richText ? parseRichText(text, style.color, style.bold) : plainRun(text, style.color, style.bold);
}

TextLayout TextRenderer::layout(std::string_view text, const TextStyle& style, const Rect& box) {
    FontSet* f = fonts_.fonts(style.fontSize);
    if (!f) return {};
    return layoutText(runsOf(text, style), *f, style.layout, box);
}

glm::vec2 TextRenderer::measure(std::string_view text, const TextStyle& style, float maxWidth) {
    FontSet* f = fonts_.fonts(style.fontSize);
    if (!f) return glm::vec2(0.0f);
    return measureText(runsOf(text, style), *f, maxWidth, style.layout.lineSpacing);
}

void TextRenderer::draw(Painter2D& painter, const TextLayout& layout, int fontSize, float opacity, glm::vec2 offset,
                        const glm::vec4& colorOverride) {
    FontSet* f = fonts_.fonts(fontSize);
    if (!f || layout.glyphs.empty()) return;
    // One batch of quads per atlas page the text's glyphs lie on (nearly always one).
    for (PageQuads& b : pageQuads_) {
        // Dropping the page marks the batch as free, while clearing the quads keeps their storage
        // for this call.
        b.page.reset();
        b.quads.clear();
    }
    for (const PlacedGlyph& g : layout.glyphs) {
        const GlyphEntry* e = atlas_.find(*f, g.codePoint, g.bold);
        if (!e) continue;
        const std::shared_ptr<Texture>& page = atlas_.pageTexture(e->page);
        auto b = std::find_if(pageQuads_.begin(), pageQuads_.end(), [&](const PageQuads& q) { return q.page == page; });
        // A page without a batch takes over a free one before the list grows, so the list gets no
        // longer than the most pages one call has needed.
        if (b == pageQuads_.end())
            b = std::find_if(pageQuads_.begin(), pageQuads_.end(), [](const PageQuads& q) { return !q.page; });
        if (b == pageQuads_.end()) b = pageQuads_.insert(pageQuads_.end(), PageQuads{});
        b->page = page;
        glm::vec4 color = colorOverride.a > 0.0f ? colorOverride : g.color;
        color.a *= opacity;
        // The pen is rounded after the shift and before the glyph's own offset: pen 10.4 shifted
        // by 0.3 gives 11, and a glyph offset of 2 puts the quad at 13.
        float x = std::round(g.pen.x + offset.x) + static_cast<float>(e->offset.x);
        float y = std::round(g.pen.y + offset.y) + static_cast<float>(e->offset.y);
        geometry2d::rectangle(b->quads, Rect{x, y, static_cast<float>(e->size.x), static_cast<float>(e->size.y)}, e->uv,
                              color);
    }
    for (const PageQuads& b : pageQuads_) {
        if (b.page) painter.drawTriangles(b.quads, b.page);
    }
}

void TextRenderer::drawText(Painter2D& painter, std::string_view text, const TextStyle& style, const Rect& box,
                            float opacity) {
    draw(painter, layout(text, style, box), style.fontSize, opacity);
}

}  // namespace platform::gfx
