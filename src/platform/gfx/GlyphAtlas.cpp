/*
 * Rasterizes glyphs on demand and packs them into alphabet pages or late pages. find() draws a new
 * size's alphabet first, then looks the glyph up and falls back to add(), which asks place() for a
 * spot and copies the pixels there. Since place() may call reset() when the pages run out, a page
 * index or entry obtained earlier may no longer hold after a call to find().
 */
#include "platform/gfx/GlyphAtlas.h"

#include <algorithm>

namespace platform::gfx {
namespace {
constexpr int kPadding = 1;
}

GlyphAtlas::GlyphAtlas(int pageSize, int latePageSize) : pageSize_(pageSize), latePageSize_(latePageSize) {}

void GlyphAtlas::reset() {
    pages_.clear();
    entries_.clear();
    alphabetsDrawn_.clear();
}

uint64_t GlyphAtlas::keyOf(const FontSet& fonts, char32_t cp, bool bold) {
    // Bit 0 is the weight, bits 1 to 32 the code point, and the size starts at bit 33. Bold 'A'
    // (65) gives 65 * 2 + 1 = 131 in the low bits.
    return (static_cast<uint64_t>(fonts.pixelSize()) << 33) | (static_cast<uint64_t>(cp) << 1) | (bold ? 1u : 0u);
}

const GlyphEntry* GlyphAtlas::find(FontSet& fonts, char32_t cp, bool bold) {
    if (bool& drawn = alphabetsDrawn_[keyOf(fonts, 0, bold)]; !drawn) {
        // Set before drawing, because drawAlphabet() can end in reset(), which clears this map and
        // leaves `drawn` dangling.
        drawn = true;
        drawAlphabet(fonts, bold);
    }
    auto it = entries_.find(keyOf(fonts, cp, bold));
    if (it != entries_.end()) return it->second.has ? &it->second.entry : nullptr;
    return add(fonts, cp, bold, true);
}

void GlyphAtlas::drawAlphabet(FontSet& fonts, bool bold) {
    for (char32_t cp : kAlphabet) {
        if (!entries_.count(keyOf(fonts, cp, bold))) add(fonts, cp, bold, false);
    }
}

bool GlyphAtlas::place(bool late, int w, int h, int& page, int& x, int& y) {
    // A late glyph too large for a late page goes with the alphabets.
    if (late && (w + 2 * kPadding > latePageSize_ || h + 2 * kPadding > latePageSize_)) late = false;
    const int size = late ? latePageSize_ : pageSize_;
    if (w + 2 * kPadding > size || h + 2 * kPadding > size) return false;
    auto fits = [&](Page& p) {
        if (p.shelfX + w + kPadding > p.size) {
            // Checked before the shelf moves, so a page that has no room is left unchanged. On a
            // 512 page with shelfX 500, a glyph 20 wide needs 521 and so starts a new shelf.
            if (p.shelfY + p.shelfHeight + kPadding + h + kPadding > p.size) return false;
            p.shelfX = kPadding;
            p.shelfY += p.shelfHeight + kPadding;
            p.shelfHeight = 0;
        }
        // The open shelf is the topmost one, so it may still grow for a taller glyph as long as
        // the page has height left.
        return p.shelfY + h + kPadding <= p.size;
    };
    auto newest = std::find_if(pages_.rbegin(), pages_.rend(), [&](const Page& p) { return p.late == late; });
    if (newest == pages_.rend() || !fits(*newest)) {
        // This invalidates `newest`, which is set again after the new page is added.
        if (static_cast<int>(pages_.size()) >= kMaxPages) reset();
        Page p;
        p.late = late;
        p.size = size;
        p.texture = std::make_shared<Texture>(late ? "late glyphs" : "glyphs", size, size, TextureFormat::kAlpha8);
        pages_.push_back(std::move(p));
        newest = pages_.rbegin();
    }
    Page& p = *newest;
    // Turns the reverse iterator into an index: for the last of 3 pages the distance to rend() is
    // 3, giving 2.
    page = static_cast<int>(pages_.rend() - newest) - 1;
    x = p.shelfX;
    y = p.shelfY;
    p.shelfX += w + kPadding;
    p.shelfHeight = std::max(p.shelfHeight, h);
    return true;
}

const GlyphEntry* GlyphAtlas::add(FontSet& fonts, char32_t cp, bool bold, bool late) {
    GlyphBitmap bmp = fonts.rasterize(cp, bold);
    int page = 0, x = 0, y = 0;
    if (bmp.width <= 0 || bmp.height <= 0 || !place(late, bmp.width, bmp.height, page, x, y)) {
        // An empty slot remembers the miss, so find() returns nullptr next time without
        // rasterizing again.
        entries_[keyOf(fonts, cp, bold)] = Slot{};
        return nullptr;
    }
    const Page& p = pages_[static_cast<size_t>(page)];
    p.texture->writeAlpha(x, y, bmp.width, bmp.height, bmp.alpha.data());
    Slot slot;
    slot.has = true;
    const auto s = static_cast<float>(p.size);
    slot.entry.page = page;
    slot.entry.uv = {static_cast<float>(x) / s, static_cast<float>(y) / s, static_cast<float>(bmp.width) / s,
                     static_cast<float>(bmp.height) / s};
    slot.entry.size = {bmp.width, bmp.height};
    slot.entry.offset = bmp.offset;
    auto& stored = entries_[keyOf(fonts, cp, bold)] = slot;
    return &stored.entry;
}

}  // namespace platform::gfx
