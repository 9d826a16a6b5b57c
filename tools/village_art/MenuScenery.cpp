// The menu's key art, in layers the menu moves a little: the dusk sky, the land between the two
// castles (far hills, the road, trees), a drifting cloud, the blue and the red castle, their kings
// and the flags on the keeps. The castles' pictures leave their flag pole's tip at the same place
// (kFlagPoleTip of the picture's size), where the menu hangs the flag.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Art.h"
#include "Noise.h"
#include "Palette.h"
#include "Rng.h"
#include "Sheet.h"

namespace village_art {

namespace {

using glm::vec2;
using glm::vec4;
using platform::gfx::Image;

// Paints every layer of the menu's key art and registers each painter in a table under its output
// name. The sky is written pixel by pixel; the other pictures are built from shapes painted back
// to front, so the order of the calls decides what covers what. Most sizes are fractions of the
// entry's width and height, mixed with a few fixed pixel amounts. Castle, king and flag are
// painted once for both sides and take their colours from a Side. Varied details come from
// generators with set seeds, so changing the number or order of draws changes the details that
// follow.
struct Side {
    // The main colour: the right half of a roof, the robe's right side and the crown's middle
    // jewel.
    vec4 colour;
    // For what faces the light: the left half of a roof and the left start of the gradients on
    // robe, banner and flag.
    vec4 light;
    // For shade: the cape, the tile rows and the far end of the banner and flag gradients.
    vec4 dark;
};
// The main colours of both sides equal pal::blue and pal::red but are written out again, so a
// change in the palette does not reach them.
constexpr Side kBlue{rgb(52, 100, 196), rgb(96, 146, 232), rgb(30, 62, 134)};
constexpr Side kRed{rgb(204, 52, 44), rgb(240, 104, 84), rgb(136, 30, 28)};

float fw(const Entry& e) { return static_cast<float>(e.width); }
float fh(const Entry& e) { return static_cast<float>(e.height); }

// --- sky, land and cloud ----------------------------------------------------------------------

Image sky(const Entry& e) {
    Image img(e.width, e.height);
    const vec4 top = rgb(34, 58, 112), middle = rgb(92, 136, 196), horizon = rgb(250, 206, 146);
    for (int y = 0; y < e.height; ++y) {
        // Image rows count from the bottom up, unlike the canvas coordinates in the other
        // painters, where y grows downward. With 100 rows, y = 99 gives t = 0.01, nearly the top
        // colour, and y = 0 gives t = 1, the horizon.
        const float t = 1.0f - static_cast<float>(y) / fh(e);  // 0 at the top row
        // Both blends give the middle colour at t = 0.6, so no band shows where they meet. Each
        // divisor is the length of its own stretch, which keeps the blend factor within 0..1.
        const vec4 c = t < 0.6f ? mix(top, middle, t / 0.6f) : mix(middle, horizon, (t - 0.6f) / 0.4f);
        for (int x = 0; x < e.width; ++x) img.set(x, y, c);
    }
    return img;
}

// A ridge line across the picture: the height above `base` at column x.
float ridge(uint32_t seed, float x, float width, float base, float amplitude) {
    // The noise is 0..1 and y grows downward, so the line stays between base - amplitude and base:
    // base 420 with amplitude 300 gives 120 to 420. The picture spans 6 lattice cells of a period
    // of 64, so the ridge does not repeat within it.
    return base - amplitude * tileFractal(seed, x / width * 6.0f, 0.5f, 64, 3);
}

void fillRidge(Canvas& c, uint32_t seed, float base, float amplitude, const Paint& paint) {
    std::vector<vec2> pts;
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // Counts to 64 inclusive so that the last point lies exactly on the right edge; stopping
    // earlier would leave a slanted gap there.
    for (int i = 0; i <= 64; ++i) {
        const float x = w * static_cast<float>(i) / 64.0f;
        pts.push_back({x, ridge(seed, x, w, base, amplitude)});
    }
    // The two bottom corners close the shape, so a ridge fills everything below its line. Ridges
    // must therefore be painted from the farthest to the nearest.
    pts.push_back({w, h});
    pts.push_back({0.0f, h});
    c.fillPolygon(pts, paint);
}

// `foot` is the middle of the trunk's bottom end, and the crown reaches 1.17 times `size` above
// it: a tree of size 40 is about 47 high. The crown's lowest point is at 0.33 of the size and the
// trunk ends at 0.5, so the two overlap. The lighter circles move up and to the left, towards the
// light.
void tree(Canvas& c, vec2 foot, float size) {
    c.fillRect(foot + vec2(-size * 0.08f, -size * 0.5f), foot + vec2(size * 0.08f, 0.0f), pal::woodDark);
    c.fillCircle(foot + vec2(0.0f, -size * 0.75f), size * 0.42f, pal::leafDark);
    c.fillCircle(foot + vec2(-size * 0.1f, -size * 0.85f), size * 0.3f, pal::leaf);
    c.fillCircle(foot + vec2(-size * 0.18f, -size * 0.95f), size * 0.12f, pal::leafLight);
}

Image land(const Entry& e) {
    Canvas c(e.width, e.height, 2);
    const float w = fw(e), h = fh(e);
    fillRidge(c, 11, h * 0.42f, h * 0.3f,
              Paint::Linear({0, h * 0.1f}, rgb(118, 150, 170), {0, h * 0.5f}, rgb(150, 170, 168)));
    fillRidge(c, 23, h * 0.55f, h * 0.25f,
              Paint::Linear({0, h * 0.3f}, rgb(84, 132, 92), {0, h * 0.7f}, rgb(66, 110, 74)));
    // One generator serves the far trees, the flowers and the near trees in turn, so another draw
    // or a changed loop count also moves whatever is placed later.
    Rng rng(5);
    for (int i = 0; i < 40; ++i) {
        const float x = rng.range(0.0f, w);
        // Seed, base and amplitude must match those of the second ridge, or the trees would float
        // above it or sink into it. The added 6 to 30 pixels put the foot a little below the ridge
        // line, on the slope.
        tree(c, {x, ridge(23, x, w, h * 0.55f, h * 0.25f) + rng.range(6.0f, 30.0f)}, rng.range(26.0f, 44.0f));
    }
    // Comes after the far trees, so that any part of them reaching below this ridge is hidden
    // behind it.
    fillRidge(c, 37, h * 0.72f, h * 0.16f, Paint::Linear({0, h * 0.55f}, pal::grassLight, {0, h}, pal::grassDark));
    // The road winds from one castle's gate (left) to the other's (right).
    std::vector<vec2> road;
    for (int i = 0; i <= 48; ++i) {
        const float t = static_cast<float>(i) / 48.0f;
        // The first sine lifts the middle of the road, the second adds the bends. The road starts
        // at 0.9 of the height, passes about 0.77 halfway and leaves at about 0.91.
        road.push_back({w * t, h * (0.9f - 0.1f * std::sin(t * 3.14159f) + 0.03f * std::sin(t * 9.0f))});
    }
    c.polyline(road, h * 0.1f, pal::dirtDark);
    // The narrower stroke over the same points leaves the dark one visible as an edge on both
    // sides.
    c.polyline(road, h * 0.075f, Paint::Linear({0, h * 0.75f}, pal::sand, {0, h}, pal::dirt));
    for (int i = 0; i < 70; ++i) {
        const float x = rng.range(0.0f, w), y = rng.range(h * 0.66f, h);
        // The remainder of i takes the three colours in turn: 24 white, 23 gold and 23 pink
        // flowers out of 70.
        const vec4 flower = i % 3 == 0 ? pal::white : (i % 3 == 1 ? pal::gold : rgb(236, 120, 150));
        c.fillCircle({x, y}, rng.range(3.0f, 5.0f), flower);
    }
    for (int i = 0; i < 8; ++i) {
        // Even steps from 0.12 to 0.89 of the width, each shifted by up to 30 pixels, keep the
        // near trees spread out without looking planted in a row.
        const float x = w * (0.12f + 0.11f * static_cast<float>(i)) + rng.range(-30.0f, 30.0f);
        tree(c, {x, ridge(37, x, w, h * 0.72f, h * 0.16f) + 20.0f}, rng.range(60.0f, 80.0f));
    }
    return c.resolve();
}

Image cloud(const Entry& e) {
    Canvas c(e.width, e.height, 2);
    const float w = fw(e), h = fh(e);
    const vec4 shadow = rgb(200, 208, 226), body = rgb(250, 250, 255);
    const vec2 puffs[] = {{0.22f, 0.66f}, {0.4f, 0.46f}, {0.6f, 0.4f}, {0.78f, 0.6f}, {0.5f, 0.68f}};
    const float radii[] = {0.2f, 0.3f, 0.34f, 0.2f, 0.26f};
    // All shadows go down before any body. In a single loop the shadow of one puff would cut
    // across the body of the puff before it. Positions are fractions of both sides, but radii are
    // fractions of the height alone, so the puffs stay round.
    for (int i = 0; i < 5; ++i) c.fillCircle(puffs[i] * vec2(w, h) + vec2(0, h * 0.06f), radii[i] * h, shadow);
    // The body is smaller and sits higher than its shadow, so shade shows only low on the puff.
    // For the third puff the shadow ends at 0.80 of the height and the body at about 0.72.
    for (int i = 0; i < 5; ++i) c.fillCircle(puffs[i] * vec2(w, h), radii[i] * h * 0.94f, body);
    c.fade(0.92f);
    return c.resolve();
}

// --- castles ------------------------------------------------------------------------------------

// Stone courses: bricks of varied shade with mortar joints, light from the left.
void stoneWall(Canvas& c, vec2 tl, vec2 br, uint64_t seed) {
    // This ground stays visible between the bricks and forms the mortar. Its gradient ends at the
    // height where it starts, so it darkens only from left to right.
    c.fillRect(tl, br, Paint::Linear(tl, shade(pal::stoneLight, 1.02f), {br.x, tl.y}, pal::stoneDark));
    Rng rng(seed);
    const float course = 26.0f, brick = 52.0f;
    int row = 0;
    // Only whole courses are laid; a remainder too low for one stays plain at the foot of the
    // wall.
    for (float y = tl.y + 3.0f; y + course <= br.y + 1.0f; y += course, ++row) {
        // Odd rows begin half a brick outside the wall, so their joints fall over the middle of
        // the bricks in the rows beside them.
        for (float x = tl.x + (row % 2 ? -brick * 0.5f : 0.0f); x < br.x; x += brick) {
            const float x0 = std::max(x + 2.0f, tl.x + 2.0f), x1 = std::min(x + brick - 2.0f, br.x - 2.0f);
            // Drops slivers and also widths below zero. In a wall 80 wide, an odd row's last brick
            // starts at 78 and would run from 80 to 78 once the joints are taken off.
            if (x1 - x0 < 6.0f) continue;
            const float k = rng.range(0.88f, 1.1f);
            const float across = (x0 - tl.x) / (br.x - tl.x);
            c.fillRect({x0, y}, {x1, y + course - 4.0f}, shade(mix(pal::stoneLight, pal::stone, across), k));
        }
    }
}

void battlements(Canvas& c, float x0, float x1, float top, float height) {
    const float merlon = 34.0f;
    // A merlon is placed if at least 80% of it fits, so the last one may pass x1 by almost 7
    // pixels. The step of 1.6 widths leaves gaps of about 20 pixels.
    for (float x = x0; x + merlon * 0.8f <= x1; x += merlon * 1.6f) {
        // The position serves as the seed, giving each merlon its own brick shades. It must not be
        // negative, since converting a negative float to an unsigned integer is undefined.
        stoneWall(c, {x, top}, {x + merlon, top + height}, static_cast<uint64_t>(x));
    }
}

void roof(Canvas& c, float x0, float x1, float base, float apex, const Side& s) {
    const float mid = (x0 + x1) * 0.5f;
    // Both halves share a lower corner 10 pixels below the eaves, which makes the roof look like a
    // cone with a lit and a shaded side.
    c.fillPolygon({{x0, base}, {mid, apex}, {mid, base + 10.0f}}, s.light);
    c.fillPolygon({{mid, apex}, {x1, base}, {mid, base + 10.0f}}, s.colour);
    for (int i = 1; i < 4; ++i) {  // tile rows
        // At fraction t of the way down, the row also spans fraction t of each half's width, so
        // its ends meet the slopes. For a roof 200 wide and 100 high, the middle row is at 50 and
        // runs from 50 to 150.
        const float t = static_cast<float>(i) / 4.0f, y = apex + (base - apex) * t;
        c.line({mid - (mid - x0) * t, y}, {mid + (x1 - mid) * t, y}, 3.0f, withAlpha(s.dark, 0.7f));
    }
}

void slitWindow(Canvas& c, vec2 centre, float width, float height) {
    c.fillRoundedRect(centre - vec2(width, height) * 0.5f, centre + vec2(width, height) * 0.5f, width * 0.5f,
                      pal::outline);
    // The glow is inset by 4 pixels on each side, leaving the dark shape as a frame. Width and
    // height must be above 8 for any glow to remain: a window 20 wide has 12 of light.
    c.fillRoundedRect(
        centre - vec2(width, height) * 0.5f + vec2(4.0f), centre + vec2(width, height) * 0.5f - vec2(4.0f),
        width * 0.3f,
        Paint::Linear(centre - vec2(0, height * 0.5f), pal::fireLight, centre + vec2(0, height * 0.5f), pal::fire));
}

void hangingBanner(Canvas& c, float x0, float x1, float top, float bottom, const Side& s) {
    const float mid = (x0 + x1) * 0.5f;
    // The middle of the lower edge is 26 pixels higher than its corners, cutting the tails; the
    // banner must be taller than that.
    c.fillPolygon({{x0, top}, {x1, top}, {x1, bottom}, {mid, bottom - 26.0f}, {x0, bottom}},
                  Paint::Linear({x0, top}, s.light, {x1, bottom}, s.dark));
    c.fillCircle({mid, top + (bottom - top) * 0.38f}, (x1 - x0) * 0.26f, pal::gold);
    // The rod comes last to cover the cloth's upper edge.
    c.fillRect({x0 - 6.0f, top - 8.0f}, {x1 + 6.0f, top + 4.0f}, pal::woodDark);
}

// A keep between two round towers, a tall middle tower with the flag pole, a gate and lit windows.
Image castle(const Entry& e, const Side& s) {
    Canvas c(e.width, e.height, 2);
    const float w = fw(e), h = fh(e);
    // The 10 pixels below the walls leave room for the outline added at the end.
    const float ground = h - 10.0f;
    const float towerW = w * 0.25f, keepTop = h * 0.4f, towerTop = h * 0.3f;
    // The keep and its battlements.
    stoneWall(c, {w * 0.2f, keepTop}, {w * 0.8f, ground}, 3);
    // The merlons reach 4 pixels into the keep, so no seam opens between them and the wall.
    battlements(c, w * 0.2f, w * 0.8f, keepTop - 30.0f, 34.0f);
    // The middle tower, its roof and the pole (the flag is a layer of its own).
    stoneWall(c, {w * 0.38f, h * 0.26f}, {w * 0.62f, keepTop + 20.0f}, 4);
    roof(c, w * 0.35f, w * 0.65f, h * 0.27f, h * 0.09f, s);
    // Starts slightly below the roof's apex at 0.09 of the height, so pole and roof join without a
    // gap. Its upper end and the gold ball share one point and must be moved together.
    c.line({w * 0.5f, h * 0.1f}, {w * 0.5f, h * 0.015f}, 6.0f, pal::woodDark);
    c.fillCircle({w * 0.5f, h * 0.015f}, 6.0f, pal::gold);
    slitWindow(c, {w * 0.5f, h * 0.33f}, 22.0f, 52.0f);
    // The two side towers.
    for (float x0 : {w * 0.04f, w * 0.96f - towerW}) {
        // The left edge feeds the seed, so the two towers get different bricks. They are painted
        // over the ends of the keep and its battlements.
        stoneWall(c, {x0, towerTop}, {x0 + towerW, ground}, static_cast<uint64_t>(x0) + 9);
        // This band hides the join of wall and roof, and the roof is then painted over its upper
        // part.
        c.fillRect({x0 - 10.0f, towerTop - 6.0f}, {x0 + towerW + 10.0f, towerTop + 14.0f}, pal::stoneDark);
        roof(c, x0 - 16.0f, x0 + towerW + 16.0f, towerTop - 4.0f, h * 0.08f, s);
        slitWindow(c, {x0 + towerW * 0.5f, towerTop + h * 0.13f}, 20.0f, 46.0f);
        slitWindow(c, {x0 + towerW * 0.5f, towerTop + h * 0.34f}, 20.0f, 46.0f);
    }
    // The gate: a round-topped wooden door under a stone arch.
    const float gx = w * 0.5f, gw = w * 0.17f, gTop = ground - h * 0.24f;
    // Box and corner radius both grow by the same 12 pixels over the door's, which keeps the arch
    // equally thick around the curve. A radius of half the width makes the top a half circle.
    c.fillRoundedRect({gx - gw * 0.5f - 12.0f, gTop - 12.0f}, {gx + gw * 0.5f + 12.0f, ground}, gw * 0.5f + 12.0f,
                      pal::stoneDark);
    c.fillRoundedRect({gx - gw * 0.5f, gTop}, {gx + gw * 0.5f, ground}, gw * 0.5f,
                      Paint::Linear({gx - gw, gTop}, pal::woodLight, {gx + gw, ground}, pal::woodDark));
    for (int i = 1; i < 4; ++i) {
        const float x = gx - gw * 0.5f + gw * static_cast<float>(i) / 4.0f;
        c.line({x, gTop + 10.0f}, {x, ground}, 3.0f, pal::woodDark);
    }
    c.fillRect({gx - gw * 0.5f, gTop + gw * 0.6f}, {gx + gw * 0.5f, gTop + gw * 0.6f + 8.0f}, pal::iron);
    c.fillRect({gx - gw * 0.5f, ground - gw * 0.5f}, {gx + gw * 0.5f, ground - gw * 0.5f + 8.0f}, pal::iron);
    // Banners of the side on the keep's face.
    hangingBanner(c, w * 0.26f, w * 0.33f, keepTop + 40.0f, keepTop + 190.0f, s);
    // Follows the towers because the banners overlap their inner edges: the left tower ends at
    // 0.29 of the width and its banner starts at 0.26.
    hangingBanner(c, w * 0.67f, w * 0.74f, keepTop + 40.0f, keepTop + 190.0f, s);
    // Outlining comes last so that it follows the silhouette of the complete castle.
    return finishSprite(c, 4.0f);
}

// --- kings ----------------------------------------------------------------------------------------

Image king(const Entry& e, const Side& s) {
    Canvas c(e.width, e.height, 3);
    const float w = fw(e), h = fh(e), m = w * 0.5f;
    // The cape behind, the robe, its ermine hem and front.
    c.fillPolygon(
        {{m - w * 0.3f, h * 0.42f}, {m + w * 0.3f, h * 0.42f}, {m + w * 0.42f, h * 0.96f}, {m - w * 0.42f, h * 0.96f}},
        s.dark);
    c.fillPolygon(
        {{m - w * 0.2f, h * 0.42f}, {m + w * 0.2f, h * 0.42f}, {m + w * 0.32f, h * 0.92f}, {m - w * 0.32f, h * 0.92f}},
        Paint::Linear({m - w * 0.3f, 0}, s.light, {m + w * 0.3f, 0}, s.colour));
    // The hem covers the robe's lower edge at 0.92 of the height and is slightly wider than the
    // robe.
    c.fillRect({m - w * 0.34f, h * 0.88f}, {m + w * 0.34f, h * 0.95f}, pal::white);
    c.fillRect({m - w * 0.05f, h * 0.45f}, {m + w * 0.05f, h * 0.9f}, pal::white);
    Rng rng(17);
    for (int i = 0; i < 7; ++i)
        c.fillCircle({m - w * 0.28f + w * 0.093f * static_cast<float>(i), h * 0.915f}, 3.0f, pal::outline);
    // Painted after the white front so that the belt crosses it.
    c.fillRect({m - w * 0.22f, h * 0.6f}, {m + w * 0.22f, h * 0.64f}, pal::goldDark);  // the belt
    // Boots.
    c.fillEllipse({m - w * 0.12f, h * 0.965f}, {w * 0.09f, h * 0.03f}, pal::woodDark);
    c.fillEllipse({m + w * 0.12f, h * 0.965f}, {w * 0.09f, h * 0.03f}, pal::woodDark);
    // The sceptre in the right hand, the left hand on the belt.
    c.line({m + w * 0.3f, h * 0.3f}, {m + w * 0.32f, h * 0.8f}, 8.0f, pal::goldDark);
    c.fillCircle({m + w * 0.3f, h * 0.28f}, w * 0.06f, pal::gold);
    // The hand follows the sceptre, so it appears to grip the shaft.
    c.fillCircle({m + w * 0.3f, h * 0.56f}, w * 0.06f, pal::skin);
    c.fillCircle({m - w * 0.24f, h * 0.6f}, w * 0.06f, pal::skin);
    // Head: face, white beard, eyes, nose, cheeks.
    const vec2 face{m, h * 0.3f};
    // Face, beard and crown are all measured in this radius, so changing it scales the whole head.
    const float r = w * 0.17f;
    c.fillCircle(face, r, pal::skin);
    // The beard covers the face from its middle line down, so the moustache, nose and cheeks have
    // to be painted after it.
    c.fillPolygon({{face.x - r, face.y},
                   {face.x + r, face.y},
                   {face.x + r * 0.5f, face.y + r * 1.7f},
                   {face.x, face.y + r * 2.0f},
                   {face.x - r * 0.5f, face.y + r * 1.7f}},
                  rgb(236, 232, 222));
    c.fillEllipse({face.x, face.y + r * 0.35f}, {r * 0.5f, r * 0.18f}, rgb(214, 208, 196));  // moustache
    c.fillCircle({face.x - r * 0.38f, face.y - r * 0.15f}, r * 0.13f, pal::outline);
    c.fillCircle({face.x + r * 0.38f, face.y - r * 0.15f}, r * 0.13f, pal::outline);
    c.fillCircle({face.x, face.y + r * 0.12f}, r * 0.16f, shade(pal::skin, 0.9f));
    c.fillCircle({face.x - r * 0.6f, face.y + r * 0.15f}, r * 0.14f, withAlpha(rgb(236, 120, 110), 0.6f));
    c.fillCircle({face.x + r * 0.6f, face.y + r * 0.15f}, r * 0.14f, withAlpha(rgb(236, 120, 110), 0.6f));
    // The crown with its jewels.
    const float cy = face.y - r * 0.8f, cw = r * 1.1f;
    c.fillPolygon(
        {{face.x - cw, cy + r * 0.3f},
         {face.x - cw, cy - r * 0.55f},
         {face.x - cw * 0.5f, cy - r * 0.1f},
         {face.x, cy - r * 0.75f},
         {face.x + cw * 0.5f, cy - r * 0.1f},
         {face.x + cw, cy - r * 0.55f},
         {face.x + cw, cy + r * 0.3f}},
        Paint::Linear({face.x - cw, cy - r}, shade(pal::gold, 1.2f), {face.x + cw, cy + r * 0.3f}, pal::goldDark));
    c.fillCircle({face.x, cy + r * 0.02f}, r * 0.14f, s.colour);
    c.fillCircle({face.x - cw * 0.6f, cy + r * 0.08f}, r * 0.1f, pal::diamond);
    c.fillCircle({face.x + cw * 0.6f, cy + r * 0.08f}, r * 0.1f, pal::diamond);
    return finishSprite(c, 4.0f);
}

// --- flags ----------------------------------------------------------------------------------------

// A swallow-tailed flag flying to the right from its left edge, with a gold crown on it.
Image flag(const Entry& e, const Side& s) {
    Canvas c(e.width, e.height, 3);
    const float w = fw(e), h = fh(e);
    std::vector<vec2> pts;
    const float pad = 6.0f;
    // The outline runs along the upper edge to the right, through the notch, and back along the
    // lower edge. Taking both edges in the same direction would make the polygon cross itself.
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        pts.push_back({pad + t * (w - 2 * pad), pad + h * 0.06f * std::sin(t * 6.0f)});
    }
    pts.push_back({w * 0.78f, h * 0.5f});
    for (int i = 16; i >= 0; --i) {
        const float t = static_cast<float>(i) / 16.0f;
        // Uses the same ripple as the upper edge, so the cloth waves as one piece, while the 0.2
        // term narrows it towards the free end: at height 100 it is 88 high at the pole and 68 at
        // the tips.
        pts.push_back({pad + t * (w - 2 * pad), h - pad - h * 0.2f * t + h * 0.06f * std::sin(t * 6.0f)});
    }
    c.fillPolygon(pts, Paint::Linear({0, 0}, s.light, {w, h}, s.dark));
    // The crown sits left of the middle, clear of the notch that reaches in to 0.78 of the width.
    const vec2 m{w * 0.36f, h * 0.46f};
    const float r = h * 0.2f;
    c.fillPolygon({{m.x - r, m.y + r * 0.6f},
                   {m.x - r, m.y - r * 0.5f},
                   {m.x - r * 0.5f, m.y},
                   {m.x, m.y - r * 0.8f},
                   {m.x + r * 0.5f, m.y},
                   {m.x + r, m.y - r * 0.5f},
                   {m.x + r, m.y + r * 0.6f}},
                  pal::gold);
    return finishSprite(c, 3.0f);
}

}  // namespace

void AddMenuScenery(PainterTable& t) {
    t["menu/sky.png"] = sky;
    t["menu/land.png"] = land;
    t["menu/cloud.png"] = cloud;
    // The table's painters take only an entry, so these lambdas supply the side. Another side
    // would need its own Side constant and its own castle, king and flag entries.
    t["menu/castle_blue.png"] = [](const Entry& e) { return castle(e, kBlue); };
    t["menu/castle_red.png"] = [](const Entry& e) { return castle(e, kRed); };
    t["menu/king_blue.png"] = [](const Entry& e) { return king(e, kBlue); };
    t["menu/king_red.png"] = [](const Entry& e) { return king(e, kRed); };
    t["menu/flag_blue.png"] = [](const Entry& e) { return flag(e, kBlue); };
    t["menu/flag_red.png"] = [](const Entry& e) { return flag(e, kRed); };
}

}  // namespace village_art
