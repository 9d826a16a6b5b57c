// The decorations: three trees (a broad oak on two cells, a pine and a round bush on one), a boat
// with its sail, a cluster of gems and a windmill.
#include <cmath>

#include "Art.h"
#include "Details.h"
#include "Iso.h"
#include "Palette.h"
#include "Rng.h"
#include "Sheet.h"

namespace village_art {

namespace {

using platform::gfx::Image;

// A crown of leaves: overlapping balls, lit from the top left.
void crown(Canvas& c, glm::vec2 centre, glm::vec2 size, uint64_t seed) {
    // The layout follows from the seed and the order of the draws, so adding or removing a draw in
    // the loop moves the balls that come after it.
    Rng rng(seed);
    // The dark ellipse goes down first, so gaps between the balls show shaded leaves instead of
    // the background.
    c.fillEllipse(centre, size, pal::leafDark);
    for (int i = 0; i < 9; ++i) {
        // y grows downward, so the balls gather slightly above the centre: in the oak's 50 by 46
        // crown they sit from 25.3 px above it to 20.7 px below.
        const glm::vec2 p = centre + glm::vec2(rng.range(-0.55f, 0.55f) * size.x, rng.range(-0.55f, 0.45f) * size.y);
        // The radius comes from the width alone, which keeps the balls round. For the oak it is
        // 17.5 to 25 px, so a ball centred 27.5 px out can reach 52.5 px, past the ellipse's 50,
        // and roughens the outline.
        const float r = rng.range(0.35f, 0.5f) * size.x;
        c.fillCircle(p, r, Paint::Linear(p - glm::vec2(r), pal::leafLight, p + glm::vec2(r), pal::leafDark));
    }
}

Image oak(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 2.0f);
    // The middle of the two-cell footprint at ground height. Everything after it is placed in
    // pixels from this point, with negative y going up.
    const glm::vec2 base = iso.at(1.0f, 0.0f, 1.0f);
    c.fillPolygon(
        {base + glm::vec2(-7, 0), base + glm::vec2(-4, -60), base + glm::vec2(4, -60), base + glm::vec2(8, 0)},
        Paint::Linear(base + glm::vec2(-7, 0), pal::woodLight, base + glm::vec2(8, 0), pal::woodDark));
    // The crown's ellipse ends 50 px above the base (96 - 46) and the trunk reaches 60, so it has
    // to come after the trunk to hide its flat top.
    crown(c, base + glm::vec2(0.0f, -96.0f), {50.0f, 46.0f}, 11);
    return finishSprite(c);
}

Image pine(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 1.0f);
    const glm::vec2 base = iso.at(0.5f, 0.0f, 0.5f);
    // The trunk is 16 px tall and the lowest tier starts at 14, which leaves no gap between them.
    c.fillRect(base + glm::vec2(-3, -16), base + glm::vec2(3, 0), pal::woodDark);
    for (int i = 0; i < 4; ++i) {
        // Tiers shrink as they climb, from y -14 and half-width 24 to y -71 and half-width 10.5.
        // Each is 30 px tall but starts only 19 above the last, so it covers the 11 px tip of the
        // tier below.
        const float y = -14.0f - static_cast<float>(i) * 19.0f, w = 24.0f - static_cast<float>(i) * 4.5f;
        c.fillPolygon({base + glm::vec2(-w, y), base + glm::vec2(0, y - 30.0f), base + glm::vec2(w, y)},
                      Paint::Linear(base + glm::vec2(-w, y), pal::leafLight, base + glm::vec2(w, y), pal::leafDark));
    }
    return finishSprite(c);
}

Image bush(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 1.0f);
    const glm::vec2 base = iso.at(0.5f, 0.0f, 0.5f);
    c.fillRect(base + glm::vec2(-3, -30), base + glm::vec2(3, 0), pal::wood);
    // The crown's ellipse comes down to 24 px above the base, over the top 6 px of the trunk.
    crown(c, base + glm::vec2(0.0f, -50.0f), {25.0f, 26.0f}, 23);
    // A few red fruits.
    Rng rng(5);
    // The ranges keep the fruits' centres within the crown's ellipse, even at the corners of the
    // range, and painting them last keeps them on top of the leaves.
    for (int i = 0; i < 5; ++i) c.fillCircle(base + glm::vec2(rng.range(-16, 16), rng.range(-66, -36)), 2.6f, pal::red);
    return finishSprite(c);
}

Image boat(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 3.0f);
    // Two translucent discs share a centre, so the water is lighter near the hull and darker at
    // its rim.
    isoDisc(c, iso, 1.5f, 1.5f, 1.3f, 0.0f, withAlpha(pal::water, 0.8f));
    isoDisc(c, iso, 1.5f, 1.5f, 1.0f, 0.0f, withAlpha(pal::waterLight, 0.5f));
    // The hull along x: a keel line low, a gunwale high, pointed at both ends.
    const float z0 = 1.15f, z1 = 1.85f;
    // Both ends lie at z 1.5, midway between z0 and z1, which makes the hull taper evenly to its
    // points.
    const glm::vec2 bow = iso.at(2.75f, 0.55f, 1.5f), stern = iso.at(0.35f, 0.5f, 1.5f);
    // The inside of the boat, outlined at gunwale height along both long edges. The near side is
    // painted next and meets it along the z0 edge.
    c.fillPolygon(
        {stern, iso.at(0.7f, 0.5f, z1), iso.at(2.3f, 0.5f, z1), bow, iso.at(2.3f, 0.5f, z0), iso.at(0.7f, 0.5f, z0)},
        shade(pal::woodDark, 0.9f));
    // The near side drops from the z0 edge to a keel at height 0. The keel runs from x 0.8 to 2.2,
    // shorter than the edge's 0.7 to 2.3, so the ends slope inward.
    c.fillPolygon({stern, iso.at(0.7f, 0.5f, z0), iso.at(2.3f, 0.5f, z0), bow, iso.at(2.2f, 0.0f, 1.4f),
                   iso.at(0.8f, 0.0f, 1.4f)},
                  Paint::Linear(iso.at(0.7f, 0.5f, z0), pal::woodLight, iso.at(1.5f, 0.0f, 1.4f), pal::woodDark));
    c.line(iso.at(0.7f, 0.32f, z0), iso.at(2.3f, 0.32f, z0), 1.2f, pal::woodDark);
    c.line(iso.at(0.7f, 0.48f, z0), iso.at(2.3f, 0.48f, z0), 2.0f, pal::red);
    // The mast and its sail.
    const glm::vec2 mb = iso.at(1.5f, 0.5f, 1.5f), mt = iso.at(1.5f, 3.4f, 1.5f);
    const glm::vec2 s0 = iso.at(1.5f, 3.2f, 1.5f), s1 = iso.at(1.5f, 1.0f, 1.5f);
    // The inner edge follows the mast in cells, while the outer corners are pixel offsets, so the
    // sail's width does not follow the cell size.
    c.fillPolygon({s0, s0 + glm::vec2(46.0f, 18.0f), s1 + glm::vec2(52.0f, 10.0f), s1},
                  Paint::Linear(s0, pal::white, s1 + glm::vec2(52.0f, 10.0f), pal::cloth));
    c.line(s0 + glm::vec2(4.0f, 26.0f), s1 + glm::vec2(8.0f, -22.0f) + glm::vec2(40.0f, 14.0f), 5.0f,
           withAlpha(pal::red, 0.85f));
    // The mast comes after the sail to cover its inner edge.
    c.line(mb, mt, 3.0f, pal::woodDark);
    c.fillPolygon({mt, mt + glm::vec2(14.0f, 4.0f), mt + glm::vec2(0.0f, 9.0f)}, pal::red);
    return finishSprite(c);
}

// Two facets meet on a ridge running from the foot to the tip, the left one lighter. The shoulders
// sit at three quarters of the height and take 0.7 of the lean. With w 9, h 62 and lean -6 the tip
// is at (-6, -62), the shoulders at x -13.2 and 4.8, and the ridge's foot at x -1.8.
void crystal(Canvas& c, glm::vec2 base, float w, float h, float lean, const glm::vec4& colour) {
    const glm::vec2 tip = base + glm::vec2(lean, -h);
    c.fillPolygon({base + glm::vec2(-w, 0), base + glm::vec2(-w + lean * 0.7f, -h * 0.75f), tip,
                   base + glm::vec2(lean * 0.3f, 0)},
                  shade(colour, 1.2f));
    c.fillPolygon(
        {base + glm::vec2(lean * 0.3f, 0), tip, base + glm::vec2(w + lean * 0.7f, -h * 0.75f), base + glm::vec2(w, 0)},
        shade(colour, 0.75f));
    c.line(base + glm::vec2(-w * 0.5f, -h * 0.2f), tip + glm::vec2(-w * 0.3f, h * 0.25f), 1.2f,
           withAlpha(pal::white, 0.6f));
}

Image gems(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 2.0f);
    const glm::vec2 b = iso.at(1.0f, 0.0f, 1.0f);
    c.fillEllipse(b + glm::vec2(0, -6), {44.0f, 18.0f},
                  Paint::Linear(b + glm::vec2(-40, -20), pal::stoneLight, b + glm::vec2(40, 10), pal::stoneDark));
    // The foot points step down the picture from y -14 to 2, so each crystal overlaps the ones
    // standing behind it. Keep that order when adding more.
    crystal(c, b + glm::vec2(-8, -14), 9.0f, 62.0f, -6.0f, pal::diamond);
    crystal(c, b + glm::vec2(14, -10), 8.0f, 46.0f, 8.0f, pal::elixir);
    crystal(c, b + glm::vec2(-26, -4), 7.0f, 32.0f, -9.0f, pal::elixirLight);
    crystal(c, b + glm::vec2(28, -2), 6.0f, 26.0f, 6.0f, pal::diamond);
    crystal(c, b + glm::vec2(2, 2), 7.0f, 24.0f, 2.0f, pal::roofBlue);
    return finishSprite(c);
}

Image windmill(const Entry& e) {
    Canvas c(e.width, e.height);
    const Iso iso = Iso::ForFootprint(e.width, e.height, 3.0f);
    isoCylinder(c, iso, 1.5f, 1.5f, 0.95f, 0.0f, 0.3f, pal::stone);
    // The tower narrows as it rises.
    const glm::vec2 b = iso.at(1.5f, 0.3f, 1.5f), t = iso.at(1.5f, 2.6f, 1.5f);
    // Half-widths in pixels at the foot and the top. Both scale with the cell, so the taper stays
    // 0.8 to 0.55 at any picture size.
    const float rb = 0.8f * iso.cell * 1.414f, rt = 0.55f * iso.cell * 1.414f;
    const Paint body =
        Paint::Linear({b.x - rb, b.y}, shade(pal::cloth, 1.05f), {b.x + rb, b.y}, shade(pal::cloth, 0.62f));
    // The ellipse rounds the foot of the tower. It shares one gradient with the walls, so no seam
    // shows between them.
    c.fillEllipse(b, {rb, rb * 0.5f}, body);
    c.fillPolygon({{b.x - rb, b.y}, {t.x - rt, t.y}, {t.x + rt, t.y}, {b.x + rb, b.y}}, body);
    door(c, iso, false, 0.8f, 1.45f, 0.4f, 0.3f, 0.6f);
    // The roof's radius of 0.68 is wider than the tower's 0.55 at the same height, which gives
    // overhanging eaves and hides the flat top.
    isoCone(c, iso, 1.5f, 1.5f, 0.68f, 2.6f, 3.5f, pal::roofRed);
    // Four sails on their hub, facing the viewer's left.
    const glm::vec2 hub = iso.at(1.0f, 2.55f, 1.0f);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns apart, started at 0.4 radians so that the cross stands aslant.
        const float turn = 0.4f + static_cast<float>(i) * 1.5707963f;
        const glm::vec2 d{std::cos(turn), std::sin(turn) * 0.9f};
        // A quarter turn from d and of the same length; the sail spreads to this side of its arm
        // only.
        const glm::vec2 n{-d.y, d.x};
        const glm::vec2 tip = hub + d * 72.0f;
        const glm::vec2 s0 = hub + d * 16.0f, s1 = tip, s2 = tip + n * 13.0f, s3 = hub + d * 16.0f + n * 13.0f;
        c.line(hub, tip, 3.0f, pal::woodDark);
        c.fillPolygon({s0, s1, s2, s3}, pal::woodDark);
        // Each corner moves inward along both d and n, leaving the dark shape beneath as a border.
        // The signs depend on the corner order s0 to s3.
        c.fillPolygon({s0 + (n + d) * 2.0f, s1 + (n - d) * 2.0f, s2 - (n + d) * 2.0f, s3 - (n - d) * 2.0f},
                      Paint::Linear(hub, pal::white, tip, pal::cloth));
        for (float k : {0.45f, 0.7f}) c.line(hub + d * 72.0f * k, hub + d * 72.0f * k + n * 13.0f, 1.2f, pal::woodDark);
    }
    // The hub covers the point where the four arms meet, so it follows the loop.
    c.fillCircle(hub, 5.0f, pal::iron);
    return finishSprite(c);
}

}  // namespace

void AddDecorations(PainterTable& t) {
    t["village/decorations/tree1.png"] = oak;
    t["village/decorations/tree2.png"] = pine;
    t["village/decorations/tree3.png"] = bush;
    t["village/decorations/boat.png"] = boat;
    t["village/decorations/gems.png"] = gems;
    t["village/decorations/windmill.png"] = windmill;
}

}  // namespace village_art
