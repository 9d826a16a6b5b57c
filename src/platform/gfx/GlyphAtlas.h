#pragma once
// Glyph pictures packed into coverage textures (pages), so the text of a frame shares a texture or
// two and is drawn with the rest of the 2D layer.
//
// The first time a font size (and weight) is asked for, its whole alphabet is drawn at once: the
// letters, digits and signs of the game's texts, into the alphabet pages. A glyph outside it (a
// letter of a typed name) goes into a small page of late glyphs. So a countdown's digit or a gold
// amount counting up never changes a page once the size has been drawn, and a late glyph changes
// only the small page (whose GPU copy, when queued frames still read it, is made anew; see
// Texture.h). When the pages reach their limit, all of them are dropped and filling starts again.
#include "platform/gfx/Font.h"
#include "platform/gfx/Rect.h"
#include "platform/gfx/Texture.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::gfx {

// Where a glyph's picture is.
struct GlyphEntry {
    int page = 0;          // the page holding it (GlyphAtlas::pageTexture)
    Rect uv;               // in the page (0..1)
    glm::ivec2 size{0};    // pixels
    glm::ivec2 offset{0};  // bottom-left corner relative to the pen on the baseline
};

class GlyphAtlas {
public:
    // The characters drawn for every font size at its first use.
    static constexpr std::u32string_view kAlphabet =
        U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
        U"\u00b7\u2713\u2715\u25b2\u25b6\u25c0";
    // The most pages held at once, alphabet and late ones together.
    static constexpr int kMaxPages = 8;

    // Alphabet pages `pageSize` pixels square, late-glyph pages `latePageSize`.
    explicit GlyphAtlas(int pageSize = 2048, int latePageSize = 512);

    // The glyph of `fonts` (drawing the size's alphabet first when the size is new); nullptr when
    // it has no picture (a space) or is larger than a page. Valid until the next call.
    const GlyphEntry* find(FontSet& fonts, char32_t codePoint, bool bold);
    // Drops every page and glyph (the textures live on while something still holds them).
    void reset();

    // The texture of page `index` (of a GlyphEntry).
    const std::shared_ptr<Texture>& pageTexture(int index) const { return pages_[static_cast<size_t>(index)].texture; }
    size_t pageCount() const { return pages_.size(); }
    size_t glyphCount() const { return entries_.size(); }

private:
    struct Slot {
        bool has = false;
        GlyphEntry entry;
    };
    // A texture filled shelf by shelf, left to right, bottom to top.
    struct Page {
        std::shared_ptr<Texture> texture;
        bool late = false;
        int size = 0;
        int shelfX = 1, shelfY = 1, shelfHeight = 0;
    };
    static uint64_t keyOf(const FontSet& fonts, char32_t codePoint, bool bold);
    void drawAlphabet(FontSet& fonts, bool bold);
    const GlyphEntry* add(FontSet& fonts, char32_t codePoint, bool bold, bool late);
    // Finds room for a w x h picture on the newest page of the kind, or on a new page; false when
    // the picture is larger than any page.
    bool place(bool late, int w, int h, int& page, int& x, int& y);

    int pageSize_;
    int latePageSize_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Slot> entries_;
    std::unordered_map<uint64_t, bool> alphabetsDrawn_;  // by font size and weight
};

}  // namespace platform::gfx
