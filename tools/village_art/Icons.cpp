// The interface's icons, 128 pixels square, each a bold shape with a thick outline: gold (a
// coin), elixir (a drop), diamond (a cut gem), builder (a hard hat and hammer), star and empty
// star, shield and clock.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Art.h"
#include "Palette.h"
#include "Shapes.h"
#include "Sheet.h"

namespace village_art {

namespace {

using platform::gfx::Image;

// The entry's size as floats. Painters measure from c(), the centre, in parts of r(), half the
// shorter side, so a drawing keeps its proportions when the entry is not square. For 128 by 128,
// r() is 64.
struct Box {
    float w, h;
    glm::vec2 c() const { return {w * 0.5f, h * 0.5f}; }
    float r() const { return std::min(w, h) * 0.5f; }
};

Box boxOf(const Entry& e) { return {static_cast<float>(e.width), static_cast<float>(e.height)}; }
// Each painter here ends with this call, so that one value sets the finish of the whole set.
Image done(Canvas& c) { return finishSprite(c, 3.0f); }

// The dark disc sits 0.08r low, so it shows under the face as the coin's thickness. At 128 pixels
// r is 51.2: the dark disc ends 55.3 below the centre and the face 49.2, while at the top the face
// covers it.
Image gold(const Entry& e) {
    Canvas c(e.width, e.height);
    const Box b = boxOf(e);
    const glm::vec2 m = b.c();
    const float r = b.r() * 0.8f;
    c.fillCircle(m + glm::vec2(0.0f, r * 0.08f), r, pal::goldDark);
    c.fillCircle(m, r * 0.96f,
                 Paint::Linear(m - glm::vec2(r), shade(pal::gold, 1.2f), m + glm::vec2(r), pal::goldDark));
    // This gradient runs the opposite way to the face's, light at the lower right, which makes the
    // middle look sunk inside a raised rim.
    c.fillCircle(m, r * 0.72f,
                 Paint::Linear(m + glm::vec2(r), shade(pal::gold, 1.15f), m - glm::vec2(r), pal::goldDark));
    c.fillPolygon(starPoints(m, r * 0.5f, r * 0.22f), shade(pal::gold, 1.25f));
    c.fillEllipse(m + glm::vec2(-r * 0.45f, -r * 0.5f), {r * 0.18f, r * 0.1f}, withAlpha(pal::white, 0.8f));
    return done(c);
}

// The centre is moved down half a radius to balance the tall point above it. At 128 pixels r is 32
// and m lies at y 80, so the gradient runs from y 16 to y 112, equally far from both edges.
Image elixir(const Entry& e) {
    Canvas c(e.width, e.height);
    const Box b = boxOf(e);
    const float r = b.r() * 0.5f;
    const glm::vec2 m = b.c() + glm::vec2(0.0f, r * 0.5f);
    const auto drop = dropPoints(m, r, r * 2.1f);
    c.fillPolygon(drop,
                  Paint::Linear(m + glm::vec2(-r, -r * 2.0f), pal::elixirLight, m + glm::vec2(r, r), pal::elixirDark));
    c.fillEllipse(m + glm::vec2(-r * 0.4f, -r * 0.3f), {r * 0.18f, r * 0.35f}, withAlpha(pal::white, 0.75f));
    return done(c);
}

// The whole silhouette is filled first and the facets go over it, so the parts of the crown
// without a facet of their own keep the plain colour. Below the girdle the three facets darken
// from left to right, 1.05, 0.88, 0.7, to put the light on the left.
Image diamond(const Entry& e) {
    Canvas c(e.width, e.height);
    const Box b = boxOf(e);
    const float s = b.r() * 0.8f;
    const glm::vec2 m = b.c();
    const glm::vec2 tl = m + glm::vec2(-s, -s * 0.35f), tr = m + glm::vec2(s, -s * 0.35f),
                    bottom = m + glm::vec2(0.0f, s * 0.9f);
    const glm::vec2 t0 = m + glm::vec2(-s * 0.5f, -s * 0.8f), t1 = m + glm::vec2(s * 0.5f, -s * 0.8f);
    c.fillPolygon({tl, t0, t1, tr, bottom}, pal::diamond);
    c.fillPolygon({t0, t1, m + glm::vec2(0.0f, -s * 0.35f)}, shade(pal::diamond, 1.25f));
    c.fillPolygon({tl, t0, m + glm::vec2(-s * 0.3f, -s * 0.35f)}, shade(pal::diamond, 1.1f));
    c.fillPolygon({tl, m + glm::vec2(-s * 0.3f, -s * 0.35f), bottom}, shade(pal::diamond, 1.05f));
    c.fillPolygon({m + glm::vec2(s * 0.3f, -s * 0.35f), tr, bottom}, shade(pal::diamond, 0.7f));
    c.fillPolygon({m + glm::vec2(-s * 0.3f, -s * 0.35f), m + glm::vec2(s * 0.3f, -s * 0.35f), bottom},
                  shade(pal::diamond, 0.88f));
    // The glint's offset and thickness are in pixels, unlike the rest of the gem, so they do not
    // grow with the entry.
    c.line(t0 + glm::vec2(4, 4), m + glm::vec2(-s * 0.1f, -s * 0.45f), 3.0f, withAlpha(pal::white, 0.8f));
    return done(c);
}

Image builder(const Entry& e) {
    Canvas c(e.width, e.height);
    const Box b = boxOf(e);
    const glm::vec2 m = b.c();
    const float r = b.r();
    // The hammer behind the hat.
    c.line(m + glm::vec2(-r * 0.55f, r * 0.65f), m + glm::vec2(r * 0.45f, -r * 0.5f), r * 0.14f, pal::woodLight);
    // The head crosses the end of the handle almost at a right angle: its middle is at (0.465r,
    // -0.5r) and the handle ends at (0.45r, -0.5r). Move both lines together.
    c.line(m + glm::vec2(r * 0.18f, -r * 0.78f), m + glm::vec2(r * 0.75f, -r * 0.22f), r * 0.26f, pal::iron);
    // The hard hat: brim, dome, ridge.
    const glm::vec2 h = m + glm::vec2(-r * 0.08f, r * 0.2f);
    c.fillEllipse(h + glm::vec2(0.0f, r * 0.28f), {r * 0.72f, r * 0.17f}, pal::goldDark);
    c.fillEllipse(
        h, {r * 0.52f, r * 0.5f},
        Paint::Linear(h - glm::vec2(r * 0.5f), shade(pal::gold, 1.2f), h + glm::vec2(r * 0.5f), pal::goldDark));
    // The band is slightly wider than the dome, 0.56r against 0.52r to each side, so it hides the
    // dome's curved sides where they meet the brim. It has to come after both.
    c.fillRect(h + glm::vec2(-r * 0.56f, r * 0.05f), h + glm::vec2(r * 0.56f, r * 0.3f), pal::gold);
    c.line(h + glm::vec2(0.0f, -r * 0.48f), h + glm::vec2(0.0f, r * 0.05f), r * 0.12f, shade(pal::gold, 1.25f));
    return done(c);
}

// Both stars share one centre and radius, so the full and the empty one cover each other exactly
// when swapped. The centre is lowered by 0.06 of the half side.
Image star(const Entry& e, bool filled) {
    Canvas c(e.width, e.height);
    const Box b = boxOf(e);
    const glm::vec2 m = b.c() + glm::vec2(0.0f, b.r() * 0.06f);
    const float r = b.r() * 0.9f;
    if (filled) {
        c.fillPolygon(starPoints(m, r, r * 0.45f), Paint::Linear(m - glm::vec2(0.0f, r), shade(pal::gold, 1.2f),
                                                                 m + glm::vec2(0.0f, r), pal::goldDark));
        c.fillPolygon(starPoints(m + glm::vec2(-r * 0.08f, -r * 0.1f), r * 0.45f, r * 0.2f),
                      withAlpha(pal::white, 0.35f));
    } else {
        c.fillPolygon(starPoints(m, r, r * 0.45f), pal::stoneDark);
        // The inner star keeps nearly the outer one's ratio of radii (0.32 / 0.72 is 0.44, against
        // 0.45), so the rim follows the points evenly.
        c.fillPolygon(starPoints(m, r * 0.72f, r * 0.32f), withAlpha(rgb(60, 60, 60), 0.9f));
    }
    return done(c);
}

Image shield(const Entry& e) {
    Canvas c(e.width, e.height);
    const Box b = boxOf(e);
    const float r = b.r() * 0.82f;
    const glm::vec2 m = b.c();
    // Builds the shield's contour scaled by k about m, so the rim and the blue field come from the
    // same shape. The points go round in one direction: along the top, down the right side, then
    // up the left.
    auto outline = [&](float k) {
        std::vector<glm::vec2> pts;
        pts.push_back(m + glm::vec2(-r, -r * 0.85f) * k);
        pts.push_back(m + glm::vec2(0.0f, -r * 1.0f) * k);
        pts.push_back(m + glm::vec2(r, -r * 0.85f) * k);
        for (int i = 0; i <= 10; ++i) {
            const float t = static_cast<float>(i) / 10.0f;
            // The side is a parabola: the half width shrinks with t squared while y falls steadily
            // from -0.85r to 1.1r. At t = 0.5 it is still 0.75r wide at y 0.125r, and at t = 1
            // both sides meet in the tip.
            const glm::vec2 side{r * (1.0f - t * t), -r * 0.85f + t * r * 1.95f};
            pts.push_back(m + glm::vec2(side.x, side.y) * k);
        }
        // Counts down so that the left side continues from the tip; counting up would make the
        // polygon cross itself.
        for (int i = 10; i >= 0; --i) {
            const float t = static_cast<float>(i) / 10.0f;
            pts.push_back(m + glm::vec2(-r * (1.0f - t * t), -r * 0.85f + t * r * 1.95f) * k);
        }
        return pts;
    };
    c.fillPolygon(outline(1.0f), Paint::Linear(m - glm::vec2(r), pal::stoneLight, m + glm::vec2(r), pal::stoneDark));
    c.fillPolygon(outline(0.8f),
                  Paint::Linear(m - glm::vec2(r), shade(pal::blue, 1.3f), m + glm::vec2(r), shade(pal::blue, 0.8f)));
    // The cross must stay inside the field, which at k = 0.8 runs from -0.8r at the top to 0.88r
    // at the tip.
    c.line(m + glm::vec2(0.0f, -r * 0.7f), m + glm::vec2(0.0f, r * 0.8f), r * 0.16f, pal::gold);
    c.line(m + glm::vec2(-r * 0.62f, -r * 0.2f), m + glm::vec2(r * 0.62f, -r * 0.2f), r * 0.16f, pal::gold);
    return done(c);
}

Image clock(const Entry& e) {
    Canvas c(e.width, e.height);
    const Box b = boxOf(e);
    const glm::vec2 m = b.c();
    const float r = b.r() * 0.82f;
    c.fillCircle(m, r, Paint::Linear(m - glm::vec2(r), pal::ironLight, m + glm::vec2(r), pal::iron));
    c.fillCircle(m, r * 0.82f, Paint::Linear(m - glm::vec2(r), pal::white, m + glm::vec2(r), rgb(214, 214, 206)));
    for (int i = 0; i < 12; ++i) {
        // A twelfth of a turn, 30 degrees in radians. Since y grows downward, i = 0 is at the
        // right and the marks go round clockwise.
        const float a = static_cast<float>(i) * 0.5235988f;
        const glm::vec2 d{std::cos(a), std::sin(a)};
        // All marks end at 0.74r; every third one starts further in, at 0.6r, to make the quarters
        // longer.
        c.line(m + d * r * (i % 3 == 0 ? 0.6f : 0.68f), m + d * r * 0.74f, r * 0.06f, pal::outline);
    }
    c.line(m, m + glm::vec2(0.0f, -r * 0.55f), r * 0.1f, pal::outline);
    c.line(m, m + glm::vec2(r * 0.4f, r * 0.12f), r * 0.1f, pal::outline);
    // Drawn last, to cover the joint of the two hands.
    c.fillCircle(m, r * 0.09f, pal::red);
    return done(c);
}

}  // namespace

void AddIcons(PainterTable& t) {
    t["village/icons/gold.png"] = gold;
    t["village/icons/elixir.png"] = elixir;
    t["village/icons/diamond.png"] = diamond;
    t["village/icons/builder.png"] = builder;
    // The painter needs a second argument that the table's call does not give, so a lambda fixes
    // it for each file.
    t["village/icons/star.png"] = [](const Entry& e) { return star(e, true); };
    t["village/icons/star_empty.png"] = [](const Entry& e) { return star(e, false); };
    t["village/icons/shield.png"] = shield;
    t["village/icons/clock.png"] = clock;
}

}  // namespace village_art
