#pragma once
// The game's fonts (the bundled DejaVu Sans, regular and bold) through SDL_ttf: sizes of glyphs
// for layout and their coverage pictures for drawing. Needs no window, so headless runs can
// measure text too.
#include "platform/gfx/TextLayout.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace platform::gfx {

// One glyph's coverage: `width` x `height` bytes, rows bottom-up, placed with its bottom-left
// corner at (pen.x + offset.x, baseline + offset.y).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    glm::ivec2 offset{0};
    std::vector<uint8_t> alpha;
};

// Regular and bold faces at one pixel size.
class FontSet : public GlyphMetrics {
public:
    FontSet(_TTF_Font* regular, _TTF_Font* bold, int pixelSize);
    ~FontSet() override;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    int pixelSize() const { return size_; }
    float ascent(bool bold) const override;
    float descent(bool bold) const override;
    float lineSkip(bool bold) const override;
    float advance(char32_t codePoint, bool bold) const override;
    float kerning(char32_t previous, char32_t current, bool bold) const override;
    // The glyph's coverage picture (empty for spaces and glyphs the font lacks).
    GlyphBitmap rasterize(char32_t codePoint, bool bold) const;

private:
    _TTF_Font* face(bool bold) const { return bold && bold_ ? bold_ : regular_; }
    _TTF_Font* regular_;
    _TTF_Font* bold_;
    int size_;
    mutable std::unordered_map<uint64_t, float> advances_;
};

class FontLibrary {
public:
    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The library most of the game uses.
    static FontLibrary& shared();

    // Starts SDL_ttf and finds "fonts/DejaVuSans.ttf" and "fonts/DejaVuSans-Bold.ttf" under the
    // asset root; false (logged once) when the regular face is missing. Called on first use.
    bool init();
    bool ready() const { return ready_; }

    // The faces at `pixelSize` (clamped to 4..256); nullptr when the library cannot start.
    FontSet* fonts(int pixelSize);

private:
    bool tried_ = false;
    bool ready_ = false;
    bool ttfStarted_ = false;
    std::string regularPath_, boldPath_;
    std::map<int, std::unique_ptr<FontSet>> sets_;
};

}  // namespace platform::gfx
