// The village's buildings, each standing on its footprint's diamond at the bottom of its texture:
// the town centre (the largest, with a roof, a tower and a flag), the builder's hut, the army camp
// (tents around a fire ring), the barrack (crossed swords on its flag), the gold mine (a cart and a
// pick at the mouth of a mine), the elixir collector (a purple tank on a pump), the gold storage
// (a chest of coins) and the elixir storage (a banded tank).
#include <cmath>

#include "Art.h"
#include "Details.h"
#include "Iso.h"
#include "Palette.h"
#include "Sheet.h"

namespace village_art {

namespace {

using platform::gfx::Image;

// Draws the board seams of a box already painted with the same lo and hi. Each height gets one
// stroke on the x = lo.x wall and one on the z = lo.z wall, meeting at their shared corner; those
// are the walls turned to the viewer, so the other two get none. Call it before adding doors and
// windows, or the seams run across them.
void planks(Canvas& c, const Iso& iso, glm::vec3 lo, glm::vec3 hi, float step) {
    // The 0.02 margin drops a seam that would land on the top edge, even if the repeated addition
    // rounds a little low: from 0 to 1.0 in steps of 0.2 the seams lie at 0.2, 0.4, 0.6 and 0.8.
    // The step must be above zero for the loop to end.
    for (float y = lo.y + step; y < hi.y - 0.02f; y += step) {
        c.line(iso.at(lo.x, y, hi.z), iso.at(lo.x, y, lo.z), 0.8f, withAlpha(pal::woodDark, 0.7f));
        c.line(iso.at(lo.x, y, lo.z), iso.at(hi.x, y, lo.z), 0.8f, withAlpha(pal::woodDark, 0.7f));
    }
}

// Works from the ground up on a footprint of 4 by 4 cells: plinth, walls, roof, tower, flag. The
// canvas keeps no depth, so whatever is drawn later covers what is there, and the order of the
// calls decides what stands in front.
Image townCenter(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 4.0f);
    isoBox(c, iso, {0.3f, 0.0f, 0.3f}, {3.7f, 0.35f, 3.7f}, Faces::Of(pal::stone));
    isoBox(c, iso, {0.6f, 0.35f, 0.6f}, {3.4f, 1.8f, 3.4f}, Faces::Of(pal::cloth));
    // Timber beams on the walls.
    for (float u : {0.6f, 1.5f, 2.5f, 3.4f}) {
        // The same u serves as z on the x = 0.6 wall and as x on the z = 0.6 wall. At u = 0.6 both
        // strokes fall on the shared front corner, and at 3.4 they mark the outer ends of the two
        // walls.
        c.line(iso.at(0.6f, 0.35f, u), iso.at(0.6f, 1.8f, u), 2.0f, pal::woodDark);
        c.line(iso.at(u, 0.35f, 0.6f), iso.at(u, 1.8f, 0.6f), 2.0f, pal::woodDark);
    }
    c.line(iso.at(0.6f, 1.1f, 3.4f), iso.at(0.6f, 1.1f, 0.6f), 2.0f, pal::woodDark);
    c.line(iso.at(0.6f, 1.1f, 0.6f), iso.at(3.4f, 1.1f, 0.6f), 2.0f, pal::woodDark);
    // The bool picks the wall: false is the one at a fixed z, true the one at a fixed x. The
    // number after it is that fixed coordinate, so it has to follow the walls' box if the box is
    // moved.
    door(c, iso, false, 0.6f, 2.0f, 0.7f, 0.35f, 0.85f);
    window(c, iso, false, 0.6f, 1.05f, 1.45f, 0.35f);
    window(c, iso, false, 0.6f, 2.95f, 1.45f, 0.35f);
    window(c, iso, true, 0.6f, 1.05f, 1.45f, 0.35f);
    window(c, iso, true, 0.6f, 2.95f, 1.45f, 0.35f);
    window(c, iso, true, 0.6f, 2.0f, 0.75f, 0.4f);
    // Starts at the walls' top, 1.8, and reaches 0.2 cells past them on each side (0.4 against
    // 0.6), which gives the eaves.
    isoGableRoof(c, iso, {0.4f, 1.8f, 0.4f}, {3.6f, 3.0f, 3.6f}, true, pal::roofRed);
    // The tower through the roof's ridge, with a blue roof and the village's flag.
    isoBox(c, iso, {1.45f, 1.8f, 1.45f}, {2.55f, 3.9f, 2.55f}, Faces::Of(pal::stoneLight));
    window(c, iso, true, 1.45f, 2.0f, 3.35f, 0.4f);
    window(c, iso, false, 1.45f, 2.0f, 3.35f, 0.4f);
    // The slab is 0.1 cells wider than the tower on each side, and the blue roof takes over its
    // outline at 4.05. The roof peaks over the middle at (2.0, 5.0, 2.0), where the flag's foot is
    // set.
    isoBox(c, iso, {1.35f, 3.9f, 1.35f}, {2.65f, 4.05f, 2.65f}, Faces::Of(pal::wood));
    isoPyramid(c, iso, {1.35f, 4.05f, 1.35f}, {2.65f, 5.0f, 2.65f}, pal::roofBlue);
    flag(c, iso, {2.0f, 5.0f, 2.0f}, 0.9f, pal::blue);
    return finishSprite(c);
}

// Uses a footprint of 2 by 2 cells. Walls, seams and roof share lo and hi or are measured from
// them by hand, so a change to the box also needs the door, window and roof numbers changed.
Image builderHut(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 2.0f);
    const glm::vec3 lo{0.35f, 0.0f, 0.35f}, hi{1.65f, 1.0f, 1.65f};
    isoBox(c, iso, lo, hi, Faces::Of(pal::woodLight));
    planks(c, iso, lo, hi, 0.2f);
    door(c, iso, false, 0.35f, 1.0f, 0.45f, 0.0f, 0.7f);
    window(c, iso, true, 0.35f, 1.0f, 0.6f, 0.3f);
    isoGableRoof(c, iso, {0.22f, 1.0f, 0.22f}, {1.78f, 1.75f, 1.78f}, false, pal::sand);
    // The hut's sign: a hammer on a board.
    const glm::vec2 post = iso.at(0.15f, 0.0f, 0.2f);
    // The sign is measured in output pixels from the foot of its post, with negative y going up,
    // so it keeps its size if the entry's size changes. The post ends 28 pixels up, inside the
    // board that spans 24 to 36, and the board painted next hides its top.
    c.line(post, post + glm::vec2(0.0f, -28.0f), 2.0f, pal::woodDark);
    c.fillRect(post + glm::vec2(-9.0f, -36.0f), post + glm::vec2(9.0f, -24.0f), pal::wood);
    c.line(post + glm::vec2(-5.0f, -26.0f), post + glm::vec2(4.0f, -34.0f), 1.6f, pal::woodLight);
    c.line(post + glm::vec2(1.0f, -35.5f), post + glm::vec2(6.5f, -30.5f), 3.0f, pal::iron);
    return finishSprite(c);
}

// A tent centred on (cx, cz) whose peak is 1.15 above the ground. The corner (cx - r, cz - r) is
// the one nearest the viewer, so the stripe runs from the peak down to it.
void tent(Canvas& c, const Iso& iso, float cx, float cz, const glm::vec4& stripe) {
    const float r = 0.55f;
    isoPyramid(c, iso, {cx - r, 0.0f, cz - r}, {cx + r, 1.15f, cz + r}, pal::cloth);
    // The stripe down the front edge and the opening on the shaded side.
    c.line(iso.at(cx, 1.15f, cz), iso.at(cx - r, 0.0f, cz - r), 2.4f, stripe);
    // The opening's tip has to lie on the sloping cloth. At height 0.6 the slope has come in from
    // 0.55 to 0.55 * (1 - 0.6 / 1.15), about 0.26 cells from the centre, which is why the tip uses
    // cz - 0.25.
    c.fillPolygon(
        {iso.at(cx - 0.12f, 0.0f, cz - r), iso.at(cx + 0.22f, 0.0f, cz - r), iso.at(cx + 0.02f, 0.6f, cz - 0.25f)},
        pal::woodDark);
}

// Stones are placed on a ground circle of 0.42 cells, then the crossed logs and the flames are
// painted over them. The stones' own size and the flames are in pixels, so only the ring and the
// logs follow the scale of the iso grid.
void fireRing(Canvas& c, const Iso& iso, float cx, float cz) {
    // Ten stones stand 36 degrees apart; an even count lets the two greys alternate all the way
    // round without two equal neighbours where the ring closes.
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) / 10.0f * 6.2831853f;
        const glm::vec2 p = iso.at(cx + std::cos(a) * 0.42f, 0.0f, cz + std::sin(a) * 0.42f);
        c.fillEllipse(p, {4.0f, 3.0f}, i % 2 ? pal::stone : pal::stoneLight);
    }
    c.line(iso.at(cx - 0.25f, 0.05f, cz), iso.at(cx + 0.25f, 0.05f, cz), 3.0f, pal::woodDark);
    c.line(iso.at(cx, 0.05f, cz - 0.25f), iso.at(cx, 0.05f, cz + 0.25f), 3.0f, pal::wood);
    const glm::vec2 f = iso.at(cx, 0.05f, cz);
    // The flame's base is 14 pixels wide and its highest tip 17 pixels up. The gradient ends at
    // the base point f, so the red sits by the logs and the tips take the fire colour.
    c.fillPolygon({f + glm::vec2(-7, 0), f + glm::vec2(-4, -11), f + glm::vec2(-1, -6), f + glm::vec2(1, -17),
                   f + glm::vec2(4, -7), f + glm::vec2(6, -12), f + glm::vec2(7, 0)},
                  Paint::Linear(f + glm::vec2(0, -17), pal::fire, f, pal::red));
    c.fillPolygon({f + glm::vec2(-3, 0), f + glm::vec2(0, -9), f + glm::vec2(3, 0)}, pal::fireLight);
}

// The tents go from far to near, with the one at (2.3, 2.3) first, and the fire at (1.2, 1.2)
// comes last since it is nearest. A new item belongs in this order by its distance, or it will
// cover things in front of it.
Image armyCamp(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 3.0f);
    isoDisc(c, iso, 1.5f, 1.5f, 1.25f, 0.0f, withAlpha(pal::dirtDark, 0.35f));
    tent(c, iso, 2.3f, 2.3f, pal::red);
    tent(c, iso, 0.8f, 2.25f, pal::blue);
    tent(c, iso, 2.25f, 0.8f, pal::red);
    flag(c, iso, {2.9f, 0.0f, 1.55f}, 2.0f, pal::red);
    fireRing(c, iso, 1.2f, 1.2f);
    return finishSprite(c);
}

// The timber walls stand on the stone base, starting at its top of 0.55 and set in by 0.1 cells,
// so a rim of stone stays visible around them.
Image barrack(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 3.0f);
    isoBox(c, iso, {0.35f, 0.0f, 0.35f}, {2.65f, 0.55f, 2.65f}, Faces::Of(pal::stone));
    const glm::vec3 lo{0.45f, 0.55f, 0.45f}, hi{2.55f, 1.45f, 2.55f};
    isoBox(c, iso, lo, hi, Faces::Of(pal::wood));
    planks(c, iso, lo, hi, 0.22f);
    // The door lies in the plane of the base, z = 0.35, and starts at the ground, while the
    // windows lie in the timber wall at x = 0.45. The swords below use the door's plane and its
    // centre, x = 1.5.
    door(c, iso, false, 0.35f, 1.5f, 0.75f, 0.0f, 0.95f);
    window(c, iso, true, 0.45f, 1.0f, 1.05f, 0.3f);
    window(c, iso, true, 0.45f, 2.0f, 1.05f, 0.3f);
    isoGableRoof(c, iso, {0.3f, 1.45f, 0.3f}, {2.7f, 2.4f, 2.7f}, false, shade(pal::roofRed, 0.8f));
    flag(c, iso, {2.5f, 2.0f, 2.5f}, 1.5f, pal::red, true);
    // Crossed swords over the door.
    const glm::vec2 m = iso.at(1.5f, 1.15f, 0.35f);
    c.line(m + glm::vec2(-7, -7), m + glm::vec2(7, 7), 2.2f, pal::stoneLight);
    c.line(m + glm::vec2(7, -7), m + glm::vec2(-7, 7), 2.2f, pal::stoneLight);
    return finishSprite(c);
}

// The hill is a flat outline through projected points, not a solid, so its depth comes only from
// the gradient and the two facets laid over it. Mouth, rails, cart and pick follow in that order,
// each over the one before.
Image goldMine(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 3.0f);
    // The rocky hill the mine goes into.
    const glm::vec2 h0 = iso.at(0.25f, 0.0f, 2.2f), h1 = iso.at(1.2f, 1.7f, 2.3f), h2 = iso.at(2.2f, 1.95f, 2.2f),
                    h3 = iso.at(2.6f, 0.9f, 1.2f), h4 = iso.at(2.75f, 0.0f, 0.7f), h5 = iso.at(1.4f, 0.0f, 1.4f);
    c.fillPolygon({h0, h1, h2, h3, h4, h5}, Paint::Linear(h1, pal::stoneLight, h4, pal::stoneDark));
    c.fillPolygon({h1, h2, iso.at(1.9f, 1.0f, 1.6f)}, shade(pal::stoneLight, 1.08f));
    c.fillPolygon({h0, h1, iso.at(1.0f, 0.6f, 1.5f)}, shade(pal::stone, 0.95f));
    for (auto p : {iso.at(2.2f, 1.1f, 1.7f), iso.at(1.3f, 1.2f, 2.1f), iso.at(2.5f, 0.5f, 1.0f)}) {
        c.fillEllipse(p, {3.0f, 2.2f}, pal::gold);
    }
    // The mine's mouth with its timber frame.
    const glm::vec2 m = iso.at(1.35f, 0.0f, 1.35f);
    // The mouth and its timbers are pixel offsets from one ground point, so they face the viewer
    // squarely and stay together when that point is moved. The dark opening goes first, so that
    // the posts and the lintel cover its edges.
    c.fillPolygon({m + glm::vec2(-14, 0), m + glm::vec2(-14, -26), m + glm::vec2(0, -34), m + glm::vec2(14, -26),
                   m + glm::vec2(14, 0)},
                  rgb(40, 30, 24));
    c.line(m + glm::vec2(-14, 0), m + glm::vec2(-14, -30), 4.0f, pal::wood);
    c.line(m + glm::vec2(14, 0), m + glm::vec2(14, -30), 4.0f, pal::woodDark);
    c.line(m + glm::vec2(-18, -31), m + glm::vec2(18, -31), 4.5f, pal::woodLight);
    // Rails out of the mine and the cart of gold on them.
    c.line(iso.at(1.25f, 0.0f, 1.1f), iso.at(0.0f, 0.0f, 1.1f), 1.6f, pal::iron);
    c.line(iso.at(1.25f, 0.0f, 1.55f), iso.at(0.0f, 0.0f, 1.55f), 1.6f, pal::iron);
    // Gives five sleepers, at x = 0.15, 0.4, 0.65, 0.9 and 1.15. They reach from z = 1.0 to 1.65,
    // a little past the rails at 1.1 and 1.55.
    for (float x = 0.15f; x < 1.2f; x += 0.25f)
        c.line(iso.at(x, 0.0f, 1.0f), iso.at(x, 0.0f, 1.65f), 2.0f, pal::woodDark);
    isoBox(c, iso, {0.3f, 0.12f, 1.05f}, {0.95f, 0.6f, 1.6f}, Faces::Of(pal::woodDark));
    // The nuggets' centres lie between 0.66 and 0.75, just above the cart's top at 0.6, so they
    // look heaped over its rim.
    for (auto p : {iso.at(0.45f, 0.68f, 1.2f), iso.at(0.75f, 0.7f, 1.25f), iso.at(0.6f, 0.75f, 1.45f),
                   iso.at(0.85f, 0.66f, 1.5f)}) {
        c.fillCircle(p, 4.0f,
                     Paint::Linear(p - glm::vec2(4.0f), shade(pal::gold, 1.15f), p + glm::vec2(4.0f), pal::goldDark));
    }
    c.fillCircle(iso.at(0.3f, 0.12f, 1.2f), 3.0f, pal::iron);
    c.fillCircle(iso.at(0.95f, 0.12f, 1.05f), 3.0f, pal::iron);
    // The pick leaning on the hill.
    const glm::vec2 pk = iso.at(2.55f, 0.0f, 0.35f);
    c.line(pk, pk + glm::vec2(-6.0f, -30.0f), 2.4f, pal::woodLight);
    const glm::vec2 head[3] = {pk + glm::vec2(-17.0f, -24.0f), pk + glm::vec2(-6.0f, -31.0f),
                               pk + glm::vec2(6.0f, -25.0f)};
    c.polyline(head, 3.0f, pal::ironLight);
    return finishSprite(c);
}

// The tank's bands: rings around the cylinder at heights ys.
void bands(Canvas& c, const Iso& iso, float cx, float cz, float r, std::initializer_list<float> ys,
           const glm::vec4& colour) {
    for (float y : ys) {
        const glm::vec2 p = iso.at(cx, y, cz);
        // A ground circle seen in this two-to-one view becomes an ellipse: its half width is the
        // radius times the square root of two, in cells, and its half height is half of that, as
        // the 0.5 below applies.
        const float rx = r * iso.cell * 1.41421356f;
        std::vector<glm::vec2> front;
        for (int i = 0; i <= 16; ++i) {
            // Half a turn is enough, because the back of a ring is hidden by the tank. The angle
            // runs from the left end (-rx, 0) through (0, rx / 2) to the right end, and since y
            // points down, that arc is the near side.
            const float a = 3.14159265f * static_cast<float>(i) / 16.0f;
            front.push_back(p + glm::vec2(-std::cos(a) * rx, std::sin(a) * rx * 0.5f));
        }
        c.polyline(front, 2.6f, colour);
    }
}

// The tank stands inside its frame, so the two posts at z = 2.25 are painted before it and the two
// at z = 0.75 after it, with the crossbeam joining the latter last.
Image elixirCollector(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 3.0f);
    isoBox(c, iso, {0.5f, 0.0f, 0.5f}, {2.5f, 0.35f, 2.5f}, Faces::Of(pal::stone));
    // Four posts of the frame that holds the tank.
    for (auto [x, z] : {std::pair{0.75f, 2.25f}, std::pair{2.25f, 2.25f}}) {
        isoBox(c, iso, {x - 0.1f, 0.35f, z - 0.1f}, {x + 0.1f, 2.1f, z + 0.1f}, Faces::Of(pal::wood));
    }
    const glm::vec2 tb = iso.at(1.5f, 0.4f, 1.5f), tt = iso.at(1.5f, 2.0f, 1.5f);
    isoCylinder(c, iso, 1.5f, 1.5f, 0.62f, 0.4f, 2.0f, pal::elixir);
    // The highlight goes on after the tank and before the iron bands, so the bands cross over the
    // shine as they would on real glass.
    glassHighlight(c, tt + glm::vec2(-14.0f, 4.0f), tb + glm::vec2(-14.0f, -2.0f), 4.0f);
    bands(c, iso, 1.5f, 1.5f, 0.62f, {0.7f, 1.7f}, pal::iron);
    isoCylinder(c, iso, 1.5f, 1.5f, 0.45f, 2.0f, 2.25f, pal::iron);
    c.fillEllipse(iso.at(1.5f, 2.3f, 1.5f), {6.0f, 4.0f}, pal::ironLight);
    for (auto [x, z] : {std::pair{0.75f, 0.75f}, std::pair{2.25f, 0.75f}}) {
        isoBox(c, iso, {x - 0.1f, 0.35f, z - 0.1f}, {x + 0.1f, 2.1f, z + 0.1f}, Faces::Of(pal::wood));
    }
    c.line(iso.at(0.7f, 2.05f, 0.75f), iso.at(2.3f, 2.05f, 0.75f), 3.0f, pal::woodDark);
    // The pump's pipe and wheel at the side.
    c.line(iso.at(0.45f, 0.2f, 1.5f), iso.at(0.2f, 0.2f, 1.5f), 4.0f, pal::ironLight);
    const glm::vec2 w = iso.at(0.25f, 0.55f, 1.0f);
    c.ringEllipse(w, {8.0f, 9.0f}, 2.2f, pal::iron);
    c.line(w + glm::vec2(-8, 0), w + glm::vec2(8, 0), 1.6f, pal::iron);
    c.line(w + glm::vec2(0, -9), w + glm::vec2(0, 9), 1.6f, pal::iron);
    return finishSprite(c);
}

// The chest is longer along x (2.1 cells) than along z (1.6). Body and metalwork come first, then
// the coins in its mouth, the lid and the lock.
Image goldStorage(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 3.0f);
    const glm::vec3 lo{0.45f, 0.0f, 0.7f}, hi{2.55f, 1.05f, 2.3f};
    isoBox(c, iso, lo, hi, Faces::Of(pal::wood));
    planks(c, iso, lo, hi, 0.26f);
    // Iron bands and corners of gold.
    for (float x : {0.9f, 2.1f}) c.line(iso.at(x, 0.0f, 0.7f), iso.at(x, 1.05f, 0.7f), 3.0f, pal::iron);
    c.line(iso.at(0.45f, 0.0f, 1.5f), iso.at(0.45f, 1.05f, 1.5f), 3.0f, pal::iron);
    // Only three upright edges get gold: the near corner and the two at the sides. The fourth, at
    // (2.55, 2.3), is behind the chest.
    for (glm::vec3 p : {glm::vec3(0.45f, 0.0f, 0.7f), glm::vec3(0.45f, 0.0f, 2.3f), glm::vec3(2.55f, 0.0f, 0.7f)}) {
        c.line(iso.at(p), iso.at(p + glm::vec3(0.0f, 1.05f, 0.0f)), 3.4f, pal::gold);
    }
    // The heap of coins in the open chest, and the lock.
    const glm::vec2 top = iso.at(1.5f, 1.05f, 1.5f);
    c.fillEllipse(
        top + glm::vec2(0.0f, -6.0f), {36.0f, 16.0f},
        Paint::Linear(top + glm::vec2(-30, -20), shade(pal::gold, 1.15f), top + glm::vec2(30, 10), pal::goldDark));
    for (int i = 0; i < 9; ++i) {
        // Steps of 2.4 radians, close to the golden angle, spread the coins without visible rows.
        // The spiral widens from 6 to 26 pixels across and from 3 to 11 down, which keeps the
        // coins' centres on the 36 by 16 heap; i % 3 lifts some by 2 or 4 pixels.
        const float a = static_cast<float>(i) * 2.4f;
        coin(c, top + glm::vec2(std::cos(a) * (6.0f + i * 2.5f), -8.0f + std::sin(a) * (3.0f + i) - (i % 3) * 2.0f),
             5.0f);
    }
    // The lid, thrown back.
    c.fillPolygon({iso.at(0.45f, 1.05f, 2.3f), iso.at(2.55f, 1.05f, 2.3f), iso.at(2.55f, 2.0f, 2.55f),
                   iso.at(0.45f, 2.0f, 2.55f)},
                  Paint::Linear(iso.at(0.45f, 2.0f, 2.55f), pal::woodLight, iso.at(2.55f, 1.05f, 2.3f), pal::woodDark));
    c.line(iso.at(0.45f, 2.0f, 2.55f), iso.at(2.55f, 2.0f, 2.55f), 3.0f, pal::gold);
    const glm::vec2 lock = iso.at(1.5f, 0.7f, 0.7f);
    c.fillRect(lock + glm::vec2(-5, -6), lock + glm::vec2(5, 6), pal::gold);
    c.fillCircle(lock, 1.8f, pal::outline);
    return finishSprite(c);
}

// Base, tank and bands share the axis (1.5, 1.5), and the bands' heights must stay between the
// tank's 0.35 and 1.55. The lid's ellipses are in pixels around the tank's top centre t, so they
// need adjusting by hand if the tank's radius or the entry's size changes.
Image elixirStorage(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 3.0f);
    isoCylinder(c, iso, 1.5f, 1.5f, 1.2f, 0.0f, 0.35f, pal::stone);
    isoCylinder(c, iso, 1.5f, 1.5f, 1.0f, 0.35f, 1.55f, pal::elixir);
    const glm::vec2 t = iso.at(1.5f, 1.55f, 1.5f), b = iso.at(1.5f, 0.35f, 1.5f);
    glassHighlight(c, t + glm::vec2(-26.0f, 6.0f), b + glm::vec2(-26.0f, 4.0f), 6.0f);
    bands(c, iso, 1.5f, 1.5f, 1.0f, {0.6f, 1.0f, 1.4f}, pal::iron);
    // The domed lid with its cap.
    c.fillEllipse(t + glm::vec2(0.0f, -6.0f), {44.0f, 20.0f},
                  Paint::Linear(t + glm::vec2(-40, -20), pal::ironLight, t + glm::vec2(40, 6), pal::iron));
    c.fillEllipse(t + glm::vec2(0.0f, -10.0f), {26.0f, 11.0f}, withAlpha(pal::elixirLight, 0.9f));
    isoCylinder(c, iso, 1.5f, 1.5f, 0.25f, 1.75f, 2.0f, pal::gold);
    return finishSprite(c);
}

}  // namespace

// The keys must match the manifest's paths letter for letter, since a painter is found by its
// path, and a key used twice keeps the later painter. These painters read only the entry's width
// and height, so each draws one picture and not a sheet of frames.
void AddBuildings(PainterTable& t) {
    t["village/buildings/town_center.png"] = townCenter;
    t["village/buildings/builder_hut.png"] = builderHut;
    t["village/buildings/army_camp.png"] = armyCamp;
    t["village/buildings/barrack.png"] = barrack;
    t["village/buildings/gold_mine.png"] = goldMine;
    t["village/buildings/elixir_collector.png"] = elixirCollector;
    t["village/buildings/gold_storage.png"] = goldStorage;
    t["village/buildings/elixir_storage.png"] = elixirStorage;
}

}  // namespace village_art
