#pragma once
// Text for the user interface: turns a label's string (with colour tags) and style into a laid-out
// block, measures it, and draws it on the 2D layer from the glyph atlas. Layout and measuring work
// headless; drawing needs the window.
#include "platform/gfx/Font.h"
#include "platform/gfx/GlyphAtlas.h"
#include "platform/gfx/Painter2D.h"
#include "platform/gfx/TextLayout.h"

#include <string_view>

namespace platform::gfx {

// How a label's text looks.
struct TextStyle {
    int fontSize = 14;  // pixels
    glm::vec4 color{1.0f};
    bool bold = false;
    bool richText = true;  // read <color>, <b> and <i> tags
    LayoutOptions layout;
};

class TextRenderer {
public:
    // Glyphs on alphabet pages `atlasPageSize` pixels square (see GlyphAtlas.h).
    explicit TextRenderer(FontLibrary& fonts = FontLibrary::shared(), int atlasPageSize = 2048);

    // The styled runs of `text` (tags read or not, as the style says).
    static std::vector<TextRun> runsOf(std::string_view text, const TextStyle& style);
    // Lays the text out in `box`; empty when no font can be opened.
    TextLayout layout(std::string_view text, const TextStyle& style, const Rect& box);
    // The size the text needs, its lines at most `maxWidth` wide (0: no limit).
    glm::vec2 measure(std::string_view text, const TextStyle& style, float maxWidth = 0.0f);

    // Draws a laid-out block of font size `fontSize`, shifted by `offset` pixels; every colour's
    // alpha is multiplied by `opacity`, and `colorOverride` (when its alpha is above 0) replaces
    // the colours (a drop shadow).
    void draw(Painter2D& painter, const TextLayout& layout, int fontSize, float opacity = 1.0f,
              glm::vec2 offset = glm::vec2(0.0f), const glm::vec4& colorOverride = glm::vec4(0.0f));
    // Lays out and draws in one step.
    void drawText(Painter2D& painter, std::string_view text, const TextStyle& style, const Rect& box,
                  float opacity = 1.0f);

    GlyphAtlas& atlas() { return atlas_; }

private:
    FontLibrary& fonts_;
    GlyphAtlas atlas_;
    struct PageQuads {
        std::shared_ptr<Texture> page;  // empty: a batch free for reuse
        std::vector<Vertex2D> quads;
    };
    std::vector<PageQuads> pageQuads_;
};

}  // namespace platform::gfx
