// The ground: the grass that tiles the whole village, the cell outline of the moving grid, the
// water's edge around the ground, and the patches and rubble under items of one to four cells.
//
// The grass, the cell outline and the edge are seen from straight above (they are laid on the
// ground and repeat): the grass and the cell repeat on both axes, the edge along its width, with
// the land at its top and open water at its bottom. Patches and rubble are drawn in the view like
// every item: their footprint's diamond fills the texture's width at its bottom.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Art.h"
#include "Iso.h"
#include "Noise.h"
#include "Palette.h"
#include "Pixels.h"
#include "Rng.h"
#include "Sheet.h"

namespace village_art {

namespace {

using platform::gfx::Image;

// Grass tiles one width of the edge covers along the shore (as many cells of the ground as the
// game's kBorderRepeatCells).
constexpr int kBorderGrassTiles = 4;

// Grass from two scales of noise, with lighter and darker blades; repeats every texture width.
glm::vec4 grassAt(float u, float v, int size) {
    const float n = tileFractal(7, u / static_cast<float>(size) * 4.0f, v / static_cast<float>(size) * 4.0f, 4, 4);
    const float fine = tileNoise(9, u / static_cast<float>(size) * 64.0f, v / static_cast<float>(size) * 64.0f, 64);
    glm::vec4 c = mix(pal::grassDark, pal::grassLight, std::clamp(n * 1.3f - 0.15f, 0.0f, 1.0f));
    return shade(c, 0.92f + fine * 0.16f);
}

Image grass(const Entry& e) {
    Image img(e.width, e.height);
    for (int y = 0; y < e.height; ++y) {
        for (int x = 0; x < e.width; ++x)
            setPixel(img, x, y, grassAt(static_cast<float>(x), static_cast<float>(y), e.width));
    }
    // Blades: short strokes, each drawn again one texture over where it crosses an edge.
    Canvas c(e.width, e.height, 2);
    Rng rng(31);
    for (int i = 0; i < 420; ++i) {
        const glm::vec2 p{rng.range(0.0f, static_cast<float>(e.width)), rng.range(0.0f, static_cast<float>(e.height))};
        const glm::vec2 d{rng.range(-1.5f, 1.5f), rng.range(-5.0f, -3.0f)};
        const glm::vec4 col = i % 3 == 0 ? withAlpha(pal::grassLight, 0.7f) : withAlpha(pal::grassDark, 0.55f);
        for (int ox = -1; ox <= 1; ++ox) {
            for (int oy = -1; oy <= 1; ++oy) {
                const glm::vec2 o{static_cast<float>(ox * e.width), static_cast<float>(oy * e.height)};
                c.line(p + o, p + o + d, 1.1f, col);
            }
        }
    }
    const Image blades = c.resolve();
    for (int y = 0; y < e.height; ++y) {
        for (int x = 0; x < e.width; ++x) {
            const glm::vec4 b = pixelAt(blades, x, y), g = pixelAt(img, x, y);
            setPixel(img, x, y, glm::vec4(glm::vec3(g) * (1.0f - b.a) + glm::vec3(b) * b.a, 1.0f));
        }
    }
    return img;
}

// One cell's outline: half a line on each edge, so that neighbouring cells make one full line.
Image gridCell(const Entry& e) {
    Image img(e.width, e.height);
    const glm::vec4 line = withAlpha(pal::white, 0.55f);
    for (int y = 0; y < e.height; ++y) {
        for (int x = 0; x < e.width; ++x) {
            const int d = std::min(std::min(x, e.width - 1 - x), std::min(y, e.height - 1 - y));
            if (d == 0)
                setPixel(img, x, y, line);
            else if (d == 1)
                setPixel(img, x, y, withAlpha(pal::white, 0.22f));
        }
    }
    return img;
}

// The land's edge: grass at the top, a sandy shore, foam, then water deepening downward. The
// texture spans the whole width of the edge from the land to the open water, and one width of it
// covers several grass tiles along the shore, so the wandering shoreline, wide bays and short
// wiggles together, does not show a pattern; it repeats seamlessly across the width. The grass
// keeps the grass tile's own size so that it meets the ground's grass at the same scale.
Image border(const Entry& e) {
    Image img(e.width, e.height);
    const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    const int grassTile = std::max(1, e.width / kBorderGrassTiles);
    for (int row = 0; row < e.height; ++row) {
        const float v = static_cast<float>(row);  // from the top
        for (int x = 0; x < e.width; ++x) {
            const float u = static_cast<float>(x);
            const float bays = tileNoise(3, u / w * 3.0f, 0.5f, 3) - 0.5f;
            const float wiggle = tileNoise(2, u / w * 11.0f, 0.5f, 11) - 0.5f;
            const float shore = h * 0.3f + bays * h * 0.14f + wiggle * h * 0.05f;
            const float wet = shore + h * 0.1f + (tileNoise(4, u / w * 19.0f, 0.5f, 19) - 0.5f) * h * 0.05f;
            glm::vec4 c;
            if (v < shore) {
                c = grassAt(static_cast<float>(x % grassTile), v, grassTile);
            } else if (v < wet) {
                const float n = tileNoise(5, u / w * 48.0f, v / h * 24.0f, 48);
                c = shade(pal::sand, 0.92f + n * 0.12f);
            } else {
                const float depth = std::clamp((v - wet) / (h - wet), 0.0f, 1.0f);
                const float ripple = tileNoise(6, u / w * 24.0f, v / h * 12.0f, 24);
                c = mix(pal::waterLight, shade(pal::water, 0.8f), depth);
                c = shade(c, 0.94f + ripple * 0.12f);
                if (v - wet < 6.0f) c = mix(pal::white, c, (v - wet) / 6.0f);  // foam on the sand
            }
            setPixel(img, x, e.height - 1 - row, glm::vec4(glm::vec3(c), 1.0f));
        }
    }
    return img;
}

// The footprint's diamond of `cells` cells, its edge softened, at the bottom of the texture.
void footprint(Canvas& c, const Iso& iso, float cells, const glm::vec4& colour) {
    for (int i = 0; i < 4; ++i) {
        const float inset = 0.02f + static_cast<float>(i) * 0.035f;
        isoDiamond(c, iso, inset, inset, cells - inset, cells - inset, 0.0f, withAlpha(colour, 0.3f));
    }
}

Image patch(const Entry& e, int cells) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, static_cast<float>(cells));
    footprint(c, iso, static_cast<float>(cells), pal::dirt);
    Rng rng(static_cast<uint64_t>(40 + cells));
    for (int i = 0; i < cells * cells * 6; ++i) {
        const glm::vec2 p = iso.at(rng.range(0.15f, cells - 0.15f), 0.0f, rng.range(0.15f, cells - 0.15f));
        c.fillEllipse(p, glm::vec2(2.2f, 1.2f) * rng.range(0.6f, 1.4f),
                      withAlpha(i % 2 ? pal::dirtDark : pal::sand, 0.6f));
    }
    return c.resolve();
}

Image rubble(const Entry& e, int cells) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, static_cast<float>(cells));
    const float n = static_cast<float>(cells);
    footprint(c, iso, n, pal::dirtDark);
    // Burnt ground, then stones and broken beams, from the back to the front.
    isoDisc(c, iso, n * 0.5f, n * 0.5f, n * 0.38f, 0.0f, withAlpha(pal::outline, 0.35f));
    Rng rng(static_cast<uint64_t>(60 + cells));
    // Each piece: its place, its size and whether it is a beam; it stays inside the footprint.
    struct Piece {
        float x, z, r;
        bool beam;
    };
    std::vector<Piece> pieces;
    const int count = 4 + cells * cells * 3;
    for (int i = 0; i < count; ++i) {
        const float kind = rng.range(0.0f, 1.0f);
        const float r = (0.1f + kind * 0.1f) * std::min(n, 2.0f);
        const float edge = 0.15f + r * 1.3f;
        pieces.push_back({rng.range(edge, n - edge), rng.range(edge, n - edge), r, kind > 0.8f});
    }
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.x + a.z > b.x + b.z; });
    for (const auto& p : pieces) {
        if (p.beam) {
            c.line(iso.at(p.x - p.r, 0.05f, p.z), iso.at(p.x + p.r, p.r * 1.2f, p.z + p.r * 0.3f), iso.cell * 0.14f,
                   pal::woodDark);
        } else {
            isoBox(c, iso, {p.x - p.r, 0.0f, p.z - p.r}, {p.x + p.r, p.r * 1.1f, p.z + p.r},
                   Faces::Of(p.r > 0.14f * std::min(n, 2.0f) ? pal::stone : pal::stoneDark));
        }
    }
    return finishSprite(c);
}

}  // namespace

void AddGround(PainterTable& t) {
    t["village/ground/grass.png"] = grass;
    t["village/ground/grid_cell.png"] = gridCell;
    t["village/ground/border.png"] = border;
    for (int n = 1; n <= 4; ++n) {
        const std::string s = std::to_string(n);
        t["village/ground/patch_" + s + ".png"] = [n](const Entry& e) { return patch(e, n); };
        t["village/ground/rubble_" + s + ".png"] = [n](const Entry& e) { return rubble(e, n); };
    }
}

}  // namespace village_art
