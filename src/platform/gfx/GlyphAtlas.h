#pragma once
// Glyph pictures packed into one coverage texture, so all text of a frame shares one texture and
// is drawn with the rest of the 2D layer. Glyphs are added on first use; when the texture is
// full it is emptied and filling starts again (the owner flushes pending drawing first).
#include "platform/gfx/Font.h"
#include "platform/gfx/Rect.h"
#include "platform/gfx/Texture.h"

#include <memory>
#include <unordered_map>

namespace platform::gfx {

// Where a glyph's picture is.
struct GlyphEntry {
    Rect uv;               // in the atlas texture (0..1)
    glm::ivec2 size{0};    // pixels
    glm::ivec2 offset{0};  // bottom-left corner relative to the pen on the baseline
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int size = 2048);

    // The glyph of `fonts`, adding it when new; nullptr when it has no picture (a space) or when
    // the texture is full (call reset() and ask again).
    const GlyphEntry* find(FontSet& fonts, char32_t codePoint, bool bold);
    // Empties the texture.
    void reset();
    // True when the last find() failed for lack of room.
    bool full() const { return full_; }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    size_t glyphCount() const { return entries_.size(); }

private:
    struct Slot {
        bool has = false;
        GlyphEntry entry;
    };
    int size_;
    std::shared_ptr<Texture> texture_;
    std::unordered_map<uint64_t, Slot> entries_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool full_ = false;
};

}  // namespace platform::gfx
