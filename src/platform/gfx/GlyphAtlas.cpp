/*
 * Packs glyph pictures left to right in rows, each as high as its tallest glyph, and remembers
 * their places. A lookup that misses rasterizes, finds room and uploads. Entry pointers stay valid
 * as glyphs are added, but reset ends them.
 */
#include "platform/gfx/GlyphAtlas.h"

#include <algorithm>

namespace platform::gfx {
namespace {
constexpr int kPadding = 1;
}

GlyphAtlas::GlyphAtlas(int size)
    : size_(size), texture_(std::make_shared<Texture>("glyphs", size, size, TextureFormat::Alpha8)) {}

void GlyphAtlas::reset() {
    entries_.clear();
    texture_->clearAlpha();
    shelfX_ = shelfY_ = kPadding;
    shelfHeight_ = 0;
    full_ = false;
}

const GlyphEntry* GlyphAtlas::find(FontSet& fonts, char32_t cp, bool bold) {
    // Bit 0 holds bold, the 32 bits above it the code point and the rest the size, so the parts
    // cannot overlap.
    uint64_t key =
        (static_cast<uint64_t>(fonts.pixelSize()) << 33) | (static_cast<uint64_t>(cp) << 1) | (bold ? 1u : 0u);
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second.has ? &it->second.entry : nullptr;
    GlyphBitmap bmp = fonts.rasterize(cp, bold);
    if (bmp.width <= 0 || bmp.height <= 0) {
        // Remembering the missing picture avoids rasterizing it on each request.
        entries_[key] = Slot{};
        return nullptr;
    }
    if (shelfX_ + bmp.width + kPadding > size_) {
        shelfX_ = kPadding;
        shelfY_ += shelfHeight_ + kPadding;
        shelfHeight_ = 0;
    }
    if (shelfY_ + bmp.height + kPadding > size_ || bmp.width + 2 * kPadding > size_) {
        // No entry is stored here, so the same glyph can be tried again after reset.
        full_ = true;
        return nullptr;
    }
    texture_->writeAlpha(shelfX_, shelfY_, bmp.width, bmp.height, bmp.alpha.data());
    Slot slot;
    slot.has = true;
    auto s = static_cast<float>(size_);
    slot.entry.uv = {static_cast<float>(shelfX_) / s, static_cast<float>(shelfY_) / s,
                     static_cast<float>(bmp.width) / s, static_cast<float>(bmp.height) / s};
    slot.entry.size = {bmp.width, bmp.height};
    slot.entry.offset = bmp.offset;
    shelfX_ += bmp.width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, bmp.height);
    auto& stored = entries_[key] = slot;
    return &stored.entry;
}

}  // namespace platform::gfx
