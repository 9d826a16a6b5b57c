/*
 * Opens fonts through SDL_ttf and supplies their metrics and glyph bitmaps. The library finds the
 * font files and starts SDL_ttf on the first request, then keeps one set of faces per pixel size
 * and hands out pointers it still owns. A set remembers the advances it has looked up, while
 * bitmaps are drawn afresh on each call. All sets must be closed before SDL_ttf is shut down.
 */
#include "platform/gfx/Font.h"

#include "platform/core/Log.h"
#include "platform/files/Assets.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace platform::gfx {

// Takes ownership of both fonts, which the destructor closes; bold may be null.
FontSet::FontSet(TTF_Font* regular, TTF_Font* bold, int pixelSize) : regular_(regular), bold_(bold), size_(pixelSize) {}

FontSet::~FontSet() {
    if (regular_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
}

float FontSet::ascent(bool bold) const { return static_cast<float>(TTF_FontAscent(face(bold))); }
// SDL_ttf reports the descent as negative below the baseline, so -5 becomes 5.
float FontSet::descent(bool bold) const { return static_cast<float>(-TTF_FontDescent(face(bold))); }
float FontSet::lineSkip(bool bold) const { return static_cast<float>(TTF_FontLineSkip(face(bold))); }

float FontSet::advance(char32_t cp, bool bold) const {
    // The lowest bit holds the weight, so both faces share one map: "A" (65) is 130 in regular and
    // 131 in bold.
    uint64_t key = (static_cast<uint64_t>(cp) << 1) | (bold ? 1u : 0u);
    auto it = advances_.find(key);
    if (it != advances_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    float a = 0.0f;
    if (cp == U'\t') {
        a = advance(U' ', bold) * 4.0f;
    } else if (TTF_GlyphMetrics32(face(bold), static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) == 0) {
        a = static_cast<float>(adv);
    }
    // A glyph whose metrics fail is stored with advance 0, so it is not asked for again.
    advances_[key] = a;
    return a;
}

float FontSet::kerning(char32_t previous, char32_t current, bool bold) const {
    return static_cast<float>(
        TTF_GetFontKerningSizeGlyphs32(face(bold), static_cast<Uint32>(previous), static_cast<Uint32>(current)));
}

GlyphBitmap FontSet::rasterize(char32_t cp, bool bold) const {
    GlyphBitmap out;
    if (cp == U' ' || cp == U'\t') return out;
    TTF_Font* f = face(bold);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) != 0) return out;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (!s) return out;
    // In this format alpha is the top byte of each 32-bit pixel, whatever the machine's byte
    // order, which is what the shift below relies on.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return out;
    // The surface's first column is at the pen (or left of it for glyphs that reach back) and its
    // first row at the ascent line; keep only the covered part.
    int x0 = c->w, x1 = -1, y0 = c->h, y1 = -1;
    auto alphaAt = [&](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
        return static_cast<uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < c->h; ++y) {
        for (int x = 0; x < c->w; ++x) {
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
    }
    // The bounds start inverted, so a glyph with no covered pixel fails this test and the bitmap
    // stays empty.
    if (x1 >= x0 && y1 >= y0) {
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        // The offset runs from the pen on the baseline to the bitmap's lower left corner. With an
        // ascent of 20, a last covered row of 19 gives y = 0, and row 23 gives -4. A negative minx
        // moves x left of the pen.
        out.offset = {std::min(0, minx) + x0, TTF_FontAscent(f) - (y1 + 1)};
        out.alpha.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                // Our rows go bottom-up.
                out.alpha[static_cast<size_t>(out.height - 1 - y) * static_cast<size_t>(out.width) +
                          static_cast<size_t>(x)] = alphaAt(x0 + x, y0 + y);
            }
        }
    }
    SDL_FreeSurface(c);
    return out;
}

FontLibrary::~FontLibrary() {
    // The fonts have to be closed while SDL_ttf is still running, so the sets go first.
    sets_.clear();
    if (ttfStarted_) TTF_Quit();
}

FontLibrary& FontLibrary::shared() {
    static FontLibrary lib;
    return lib;
}

bool FontLibrary::init() {
    // The first outcome stands, failure included, so a missing font is logged once and not
    // searched for again. A missing bold file is no failure.
    if (tried_) return ready_;
    tried_ = true;
    auto regular = platform::assets::path("fonts/DejaVuSans.ttf");
    if (!regular) {
        platform::log("gfx: no font found; text will not be drawn");
        return false;
    }
    regularPath_ = regular->string();
    if (auto bold = platform::assets::path("fonts/DejaVuSans-Bold.ttf")) boldPath_ = bold->string();
    if (TTF_Init() != 0) {
        platform::log(std::string("gfx: cannot start the font library: ") + TTF_GetError());
        return false;
    }
    ttfStarted_ = true;
    ready_ = true;
    return true;
}

FontSet* FontLibrary::fonts(int pixelSize) {
    if (!init()) return nullptr;
    // Clamped before the lookup, so sizes 1 and 4 share one set.
    pixelSize = std::clamp(pixelSize, 4, 256);
    auto it = sets_.find(pixelSize);
    if (it != sets_.end()) return it->second.get();
    TTF_Font* regular = TTF_OpenFont(regularPath_.c_str(), pixelSize);
    if (!regular) {
        platform::log("gfx: cannot open font " + regularPath_ + ": " + TTF_GetError());
        // Nothing is stored for a size that fails to open, so the next request tries again.
        return nullptr;
    }
    TTF_Font* bold = boldPath_.empty() ? nullptr : TTF_OpenFont(boldPath_.c_str(), pixelSize);
    for (TTF_Font* f : {regular, bold}) {
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    auto set = std::make_unique<FontSet>(regular, bold, pixelSize);
    FontSet* raw = set.get();
    // The map holds the owning pointer, so the returned address stays valid as more sizes are
    // added.
    sets_[pixelSize] = std::move(set);
    return raw;
}

}  // namespace platform::gfx
