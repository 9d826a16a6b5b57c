// The game's logo and the icons of the menu's big buttons. The logo is the name in the bundled
// bold face, filled with a gold that lightens toward the top, inside a thick dark outline and a
// drop shadow, under a crown between two crossed swords.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "Art.h"
#include "Palette.h"
#include "Sheet.h"
#include "platform/gfx/Font.h"

namespace village_art {

namespace {

using glm::vec2;
using glm::vec4;
using platform::gfx::Image;

// Paints the menu's title picture and its button icons, and enters each painter in the table under
// its picture's path. The icons are plain shapes on a canvas, while the logo works in two stages:
// its emblem is drawn and finished as an image first, then the word is blended onto that image
// pixel by pixel. For the second stage the word becomes a coverage mask, which is thickened twice
// to give the rim and the outline. Masks and canvas points count rows from the top, images from
// the bottom, and the blending step converts between them.
constexpr char32_t kName[] = U"BRAMBLEGUARD";

// Glyph coverage of a word, top row first.
struct Mask {
    int width = 0, height = 0;
    // Coverage from 0 to 1, row after row: the pixel (x, top) is at top * width + x.
    std::vector<float> v;
    // Outside the mask the coverage is 0, so growing it near the borders and reading it shifted
    // (top - 10, top - 6) need no checks of their own.
    float at(int x, int top) const {
        return x < 0 || top < 0 || x >= width || top >= height ? 0.0f : v[static_cast<size_t>(top * width + x)];
    }
};

// The word in bold, centred across the mask, its baseline `baseline` rows below the top, as large
// as fits `maxWidth`.
Mask wordMask(int width, int height, int baseline, float maxWidth) {
    Mask m{width, height, std::vector<float>(static_cast<size_t>(width * height), 0.0f)};
    auto& fonts = platform::gfx::FontLibrary::shared();
    platform::gfx::FontSet* set = nullptr;
    float advance = 0.0f;
    // Tries sizes from 256 down to 40 in steps of 8 and stops at the first that fits. If even 40
    // is too wide, its set and advance are kept, and the pixels that fall outside the mask are
    // skipped below.
    for (int size = 256; size >= 40; size -= 8) {
        set = fonts.fonts(size);
        // Without a font the mask stays all zero, and the logo comes out as the emblem alone.
        if (!set) return m;
        advance = 0.0f;
        for (size_t i = 0; kName[i] != 0; ++i) {
            // Measured with the same advances and kerning that place the glyphs below; if the two
            // differed, the word would sit off centre.
            advance += set->advance(kName[i], true) + (i > 0 ? set->kerning(kName[i - 1], kName[i], true) : 0.0f);
        }
        if (advance <= maxWidth) break;
    }
    float pen = (static_cast<float>(width) - advance) * 0.5f;
    for (size_t i = 0; kName[i] != 0; ++i) {
        if (i > 0) pen += set->kerning(kName[i - 1], kName[i], true);
        const auto glyph = set->rasterize(kName[i], true);
        for (int row = 0; row < glyph.height; ++row) {
            // The glyph's offset.y counts upward from the baseline to its first row, so with a
            // baseline at 180 and an offset of 50 the first row lands on 130 and the next on 131.
            const int top = baseline - glyph.offset.y - row;
            for (int col = 0; col < glyph.width; ++col) {
                // Only the drawn position is rounded; pen keeps its fraction, so rounding errors
                // do not add up along the word.
                const int x = static_cast<int>(std::lround(pen)) + glyph.offset.x + col;
                if (x < 0 || x >= width || top < 0 || top >= height) continue;
                float& cell = m.v[static_cast<size_t>(top * width + x)];
                // Neighbouring glyphs' boxes can overlap, and the larger coverage wins so that the
                // empty corner of one does not erase the other.
                cell = std::max(cell,
                                static_cast<float>(glyph.alpha[static_cast<size_t>(row * glyph.width + col)]) / 255.0f);
            }
        }
        pen += set->advance(kName[i], true);
    }
    return m;
}

// The mask grown by `radius` pixels, with a soft last pixel.
Mask grown(const Mask& m, float radius) {
    Mask out{m.width, m.height, std::vector<float>(m.v.size(), 0.0f)};
    const int r = static_cast<int>(std::ceil(radius));
    // The offsets within reach, each with its weight. For a radius of 5, offsets up to 4.5 pixels
    // away count fully, one at 5 counts half, and the weight reaches 0 at 5.5.
    std::vector<std::pair<vec2, float>> disc;
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            if (d <= radius + 0.5f) disc.push_back({vec2(dx, dy), std::clamp(radius + 0.5f - d, 0.0f, 1.0f)});
        }
    }
    for (int top = 0; top < m.height; ++top) {
        for (int x = 0; x < m.width; ++x) {
            float best = 0.0f;
            for (const auto& [o, weight] : disc) {
                // The strongest weighted neighbour decides, not a sum, so the result stays within
                // 0 to 1; a full 1 cannot be beaten and ends the search.
                best = std::max(best, m.at(x + static_cast<int>(o.x), top + static_cast<int>(o.y)) * weight);
                if (best >= 1.0f) break;
            }
            out.v[static_cast<size_t>(top * m.width + x)] = best;
        }
    }
    return out;
}

// Lays `colour` at coverage `cover` over the pixel at (x, top) of a picture.
void over(Image& img, int x, int top, vec4 colour, float cover) {
    const float a = colour.a * cover;
    // Besides saving work, this keeps outA above 0 for the division below.
    if (a <= 0.0f) return;
    const int y = img.height - 1 - top;
    const vec4 under = img.at(x, y);
    const float outA = a + under.a * (1.0f - a);
    // Colours are stored without their alpha multiplied in, so each is weighted by its own share
    // and the sum divided by the total. Half cover over a pixel of alpha 0.5 gives an alpha of
    // 0.75, with two thirds of the new colour and one third of the old.
    const glm::vec3 rgbOut = (glm::vec3(colour) * a + glm::vec3(under) * under.a * (1.0f - a)) / outA;
    img.set(x, y, vec4(rgbOut, outA));
}

// Hilt and tip must differ, as their distance is a divisor. Widths and lengths are fixed pixels
// that do not follow the picture's size; the guard comes after the blade to cover its lower end,
// and the grip and pommel run backward from the hilt.
void sword(Canvas& c, vec2 hilt, vec2 tip) {
    const vec2 along = (tip - hilt) / glm::length(tip - hilt), across{-along.y, along.x};
    c.line(hilt, tip, 22.0f, pal::ironLight);
    c.line(hilt + along * 8.0f, tip - along * 14.0f, 6.0f, pal::white);
    c.line(hilt - across * 34.0f, hilt + across * 34.0f, 16.0f, pal::goldDark);
    c.line(hilt, hilt - along * 44.0f, 14.0f, pal::woodDark);
    c.fillCircle(hilt - along * 50.0f, 12.0f, pal::gold);
}

// Each measure is a multiple of r, so the logo and the profile icon can share it at different
// sizes. Around m it reaches 1.1 r to either side, 0.85 r up to the middle point and 0.5 r down,
// the beads adding a little more.
void crown(Canvas& c, vec2 m, float r) {
    c.fillPolygon({{m.x - r, m.y + r * 0.5f},
                   {m.x - r * 1.1f, m.y - r * 0.6f},
                   {m.x - r * 0.5f, m.y - r * 0.05f},
                   {m.x, m.y - r * 0.85f},
                   {m.x + r * 0.5f, m.y - r * 0.05f},
                   {m.x + r * 1.1f, m.y - r * 0.6f},
                   {m.x + r, m.y + r * 0.5f}},
                  Paint::Linear(m - vec2(0, r), shade(pal::gold, 1.25f), m + vec2(0, r * 0.5f), pal::goldDark));
    c.fillRect({m.x - r, m.y + r * 0.25f}, {m.x + r, m.y + r * 0.5f}, pal::goldDark);
    c.fillCircle({m.x, m.y + r * 0.05f}, r * 0.16f, pal::red);
    c.fillCircle({m.x - r * 0.55f, m.y + r * 0.15f}, r * 0.11f, pal::blue);
    c.fillCircle({m.x + r * 0.55f, m.y + r * 0.15f}, r * 0.11f, pal::blue);
    for (float dx : {-1.1f, 0.0f, 1.1f})
        c.fillCircle({m.x + r * dx, m.y - r * (dx == 0.0f ? 0.85f : 0.6f)}, r * 0.1f, pal::white);
}

Image logo(const Entry& e) {
    const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    Canvas c(e.width, e.height, 2);
    const vec2 emblem{w * 0.5f, h * 0.3f};
    sword(c, emblem + vec2(-150.0f, 60.0f), emblem + vec2(150.0f, -70.0f));
    sword(c, emblem + vec2(150.0f, 60.0f), emblem + vec2(-150.0f, -70.0f));
    // Drawn after the swords, to hide the place where they cross.
    crown(c, emblem + vec2(0, 6.0f), 70.0f);
    Image img = finishSprite(c, 4.0f);

    const int baseline = static_cast<int>(h * 0.9f);
    const Mask word = wordMask(e.width, e.height, baseline, w * 0.94f);
    // Both grow from the bare word, so 5 pixels of rim show around the letters and the outline
    // shows from there out to 14.
    const Mask rim = grown(word, 5.0f), edge = grown(word, 14.0f);
    // The word's own height, for the gold's gradient.
    int first = e.height, last = 0;
    for (int top = 0; top < e.height; ++top) {
        for (int x = 0; x < e.width; ++x) {
            if (word.at(x, top) > 0.5f) {
                // With an empty mask, first stays below last's row in the picture and last stays
                // 0, which the gradient's test catches to avoid a bad range.
                first = std::min(first, top);
                last = std::max(last, top);
            }
        }
    }
    const vec4 shadow = withAlpha(rgb(12, 8, 6), 0.55f), dark = pal::outline, rimColour = rgb(120, 70, 20);
    const vec4 goldTop = rgb(255, 244, 170), goldMid = rgb(250, 200, 60), goldBottom = rgb(206, 118, 24);
    for (int top = 0; top < e.height; ++top) {
        const float t = last > first
                            ? std::clamp(static_cast<float>(top - first) / static_cast<float>(last - first), 0.0f, 1.0f)
                            : 0.5f;
        // Two blends meeting at 0.45: with letters from row 100 to row 200, row 145 is exactly
        // goldMid and row 172 is about halfway from there to goldBottom.
        const vec4 fill = t < 0.45f ? mix(goldTop, goldMid, t / 0.45f) : mix(goldMid, goldBottom, (t - 0.45f) / 0.55f);
        for (int x = 0; x < e.width; ++x) {
            // The layers go from the widest to the narrowest, each covering the middle of the one
            // before. Reading the outline ten rows higher moves the shadow ten rows down. The
            // shine added last also needs letter coverage six rows above, so a thin edge of plain
            // gold stays over it.
            over(img, x, top, shadow, edge.at(x, top - 10));
            over(img, x, top, dark, edge.at(x, top));
            over(img, x, top, rimColour, rim.at(x, top));
            over(img, x, top, fill, word.at(x, top));
            // A shine along the top of each letter.
            if (t < 0.3f)
                over(img, x, top, withAlpha(pal::white, 0.5f * (1.0f - t / 0.3f)),
                     word.at(x, top) * word.at(x, top - 6));
        }
    }
    return img;
}

// --- the big buttons' icons (128 x 128) -------------------------------------------------------------

Image battleIcon(const Entry& e) {
    Canvas c(e.width, e.height);
    // Points are given on a 128 × 128 square and scaled by the width alone, so the entry should be
    // square; a width of 256 gives s = 2.
    const float s = static_cast<float>(e.width) / 128.0f;
    auto blade = [&](vec2 hilt, vec2 tip) {
        c.line(hilt * s, tip * s, 14.0f * s, pal::ironLight);
        c.line(hilt * s, tip * s, 4.0f * s, pal::white);
        // Directions are taken before scaling, so the guard's 20 and the grip's 22 are in the same
        // 128-unit measure as the points.
        const vec2 d = glm::normalize(tip - hilt), n{-d.y, d.x};
        c.line((hilt - n * 20.0f) * s, (hilt + n * 20.0f) * s, 10.0f * s, pal::goldDark);
        c.line(hilt * s, (hilt - d * 22.0f) * s, 10.0f * s, pal::woodDark);
    };
    blade({36, 92}, {108, 18});
    blade({92, 92}, {20, 18});
    return finishSprite(c, 3.0f);
}

Image villageIcon(const Entry& e) {
    Canvas c(e.width, e.height);
    const float s = static_cast<float>(e.width) / 128.0f;
    c.fillRect(vec2(28, 58) * s, vec2(100, 112) * s,
               Paint::Linear(vec2(28, 0) * s, pal::woodLight, vec2(100, 0) * s, pal::wood));
    // The roof comes after the walls and reaches down to 64, over their top edge at 58.
    c.fillPolygon({vec2(14, 64) * s, vec2(64, 16) * s, vec2(114, 64) * s},
                  Paint::Linear(vec2(0, 16) * s, shade(pal::roofRed, 1.2f), vec2(0, 64) * s, pal::roofRed));
    c.fillRoundedRect(vec2(54, 78) * s, vec2(76, 112) * s, 10.0f * s, pal::woodDark);
    c.fillRect(vec2(34, 70) * s, vec2(48, 84) * s, pal::fireLight);
    c.fillRect(vec2(82, 70) * s, vec2(96, 84) * s, pal::fireLight);
    return finishSprite(c, 3.0f);
}

Image runnerIcon(const Entry& e) {
    Canvas c(e.width, e.height);
    const float s = static_cast<float>(e.width) / 128.0f;
    for (int i = 0; i < 3; ++i) {  // speed lines
        const float y = 50.0f + 16.0f * static_cast<float>(i);
        // The lines share their left end and shorten downward, ending at 34, 28 and 22.
        c.line(vec2(10, y) * s, vec2(34 - 6.0f * static_cast<float>(i), y) * s, 7.0f * s, pal::white);
    }
    c.fillPolygon({vec2(48, 24) * s, vec2(76, 24) * s, vec2(78, 78) * s, vec2(116, 90) * s, vec2(116, 108) * s,
                   vec2(44, 108) * s},
                  Paint::Linear(vec2(44, 24) * s, pal::woodLight, vec2(116, 108) * s, pal::woodDark));
    c.fillRect(vec2(44, 100) * s, vec2(116, 110) * s, pal::iron);
    c.fillPolygon({vec2(48, 34) * s, vec2(26, 20) * s, vec2(34, 40) * s, vec2(20, 44) * s, vec2(48, 52) * s},
                  pal::white);
    return finishSprite(c, 3.0f);
}

Image cardsIcon(const Entry& e) {
    Canvas c(e.width, e.height);
    const float s = static_cast<float>(e.width) / 128.0f;
    auto card = [&](vec2 centre, float angle, const vec4& face) {
        const vec2 d{std::cos(angle), std::sin(angle)}, n{-d.y, d.x};
        // Half the card's width and height along its own turned axes; the corners are sums of the
        // two, so the card keeps its shape at any angle. The face at 0.8 and 0.85 of these leaves
        // a border of 5.2 units at the sides and 5.7 at top and bottom.
        const vec2 hw = d * 26.0f, hh = n * 38.0f;
        c.fillPolygon({(centre - hw - hh) * s, (centre + hw - hh) * s, (centre + hw + hh) * s, (centre - hw + hh) * s},
                      pal::cloth);
        c.fillPolygon({(centre - hw * 0.8f - hh * 0.85f) * s, (centre + hw * 0.8f - hh * 0.85f) * s,
                       (centre + hw * 0.8f + hh * 0.85f) * s, (centre - hw * 0.8f + hh * 0.85f) * s},
                      face);
        c.fillCircle(centre * s, 9.0f * s, pal::gold);
    };
    card({44, 66}, -0.35f, pal::blue);
    card({84, 66}, 0.35f, pal::red);
    // The upright card is last, so it lies over the inner edges of the two leaning ones.
    card({64, 60}, 0.0f, pal::green);
    return finishSprite(c, 3.0f);
}

Image profileIcon(const Entry& e) {
    Canvas c(e.width, e.height);
    const float s = static_cast<float>(e.width) / 128.0f;
    c.fillEllipse(vec2(64, 112) * s, vec2(44, 30) * s, pal::blue);
    c.fillCircle(vec2(64, 62) * s, 26.0f * s, pal::skin);
    // The crown's base ends at 42 while the head begins at 36, so it must follow the head to sit
    // on it.
    crown(c, vec2(64, 30) * s, 24.0f * s);
    return finishSprite(c, 3.0f);
}

}  // namespace

// The painters run later, with the entry that gives the picture's size; a new picture needs both
// its function and a line here.
void AddMenuLogo(PainterTable& t) {
    t["menu/logo.png"] = logo;
    t["menu/icon_battle.png"] = battleIcon;
    t["menu/icon_village.png"] = villageIcon;
    t["menu/icon_runner.png"] = runnerIcon;
    t["menu/icon_cards.png"] = cardsIcon;
    t["menu/icon_profile.png"] = profileIcon;
}

}  // namespace village_art
