// The particles' pictures: light and soft-edged, so the effects tint them (smoke, spark, coin,
// drop, debris). Each fades to nothing before the texture's edge.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Art.h"
#include "Palette.h"
#include "Rng.h"
#include "Shapes.h"
#include "Sheet.h"

namespace village_art {

namespace {

using platform::gfx::Image;

// A blob whose alpha falls off smoothly from its centre: rings of low alpha stacked inward.
void softBlob(Canvas& c, glm::vec2 centre, glm::vec2 radius, const glm::vec4& colour, float strength = 1.0f) {
    // The ellipses shrink from the full radius to a tenth of it, so the centre is covered ten
    // times and the rim once; strength scales the alpha of each layer, not the size.
    constexpr int kRings = 10;
    for (int i = 0; i < kRings; ++i) {
        const float k = 1.0f - static_cast<float>(i) / kRings;
        c.fillEllipse(centre, radius * k, withAlpha(colour, 0.16f * strength));
    }
}

glm::vec2 mid(const Entry& e) { return {e.width * 0.5f, e.height * 0.5f}; }
// The shorter side is the unit for the shapes' sizes, so they keep their proportions in a texture
// that isn't square.
float size(const Entry& e) { return static_cast<float>(std::min(e.width, e.height)); }

Image smoke(const Entry& e) {
    Canvas c(e.width, e.height);
    const float s = size(e);
    Rng rng(77);
    // A puff's centre strays at most 0.14 of the size and its radius stays within 0.3, so its
    // reach of 0.44 ends before the edge at 0.5.
    for (int i = 0; i < 6; ++i) {
        const glm::vec2 p = mid(e) + glm::vec2(rng.range(-0.14f, 0.14f), rng.range(-0.12f, 0.12f)) * s;
        softBlob(c, p, glm::vec2(rng.range(0.2f, 0.3f) * s), rgb(244, 244, 244), 0.6f);
    }
    return c.resolve();
}

Image spark(const Entry& e) {
    Canvas c(e.width, e.height);
    const float s = size(e);
    softBlob(c, mid(e), glm::vec2(s * 0.3f), pal::white, 0.7f);
    // The inner radius is a sixth of the outer one, which draws the four points out into thin
    // rays. They lie over the wide glow and under the small core, whose layers have alpha 0.16 *
    // 1.5 = 0.24.
    c.fillPolygon(starPoints(mid(e), s * 0.42f, s * 0.07f, 4), withAlpha(pal::white, 0.85f));
    softBlob(c, mid(e), glm::vec2(s * 0.12f), pal::white, 1.5f);
    return c.resolve();
}

Image coinParticle(const Entry& e) {
    Canvas c(e.width, e.height);
    const float s = size(e);
    const glm::vec2 m = mid(e);
    softBlob(c, m, glm::vec2(s * 0.46f), pal::white, 0.35f);
    // This darker ellipse sits slightly lower than the face painted over it, so only a sliver
    // shows below as the coin's thickness.
    c.fillEllipse(m + glm::vec2(0.0f, s * 0.04f), {s * 0.3f, s * 0.28f}, rgb(200, 200, 196));
    c.fillEllipse(m, {s * 0.3f, s * 0.28f},
                  Paint::Linear(m - glm::vec2(s * 0.3f), pal::white, m + glm::vec2(s * 0.3f), rgb(214, 214, 210)));
    c.ringEllipse(m, {s * 0.21f, s * 0.19f}, s * 0.035f, rgb(206, 206, 200));
    return c.resolve();
}

Image drop(const Entry& e) {
    Canvas c(e.width, e.height);
    const float s = size(e);
    // The round part is moved down because the point rises far above it: in a square texture the
    // tip lies at 0.5 + 0.1 - 0.42 = 0.18 of the height and the bottom at 0.5 + 0.1 + 0.2 = 0.8.
    const glm::vec2 m = mid(e) + glm::vec2(0.0f, s * 0.1f);
    softBlob(c, m + glm::vec2(0.0f, -s * 0.05f), {s * 0.36f, s * 0.44f}, pal::white, 0.35f);
    c.fillPolygon(dropPoints(m, s * 0.2f, s * 0.42f),
                  Paint::Linear(m - glm::vec2(s * 0.2f), pal::white, m + glm::vec2(s * 0.2f), rgb(214, 214, 220)));
    c.fillEllipse(m + glm::vec2(-s * 0.07f, -s * 0.04f), {s * 0.04f, s * 0.08f}, pal::white);
    return c.resolve();
}

Image debris(const Entry& e) {
    Canvas c(e.width, e.height);
    const float s = size(e);
    Rng rng(91);
    softBlob(c, mid(e), glm::vec2(s * 0.42f), rgb(230, 230, 230), 0.25f);
    for (int i = 0; i < 5; ++i) {
        const glm::vec2 p = mid(e) + glm::vec2(rng.range(-0.2f, 0.2f), rng.range(-0.2f, 0.2f)) * s;
        const float r = rng.range(0.06f, 0.11f) * s;
        const float a = rng.range(0.0f, 3.0f);
        std::vector<glm::vec2> pts;
        for (int k = 0; k < 5; ++k) {
            // The step is a fifth of a turn, so the five corners go once around in order while
            // their distances vary from 0.7 to 1.2 of r. The seed is fixed, but an extra draw from
            // rng would change every later chip.
            const float t = a + static_cast<float>(k) * 1.2566371f;
            pts.push_back(p + glm::vec2(std::cos(t), std::sin(t)) * r * rng.range(0.7f, 1.2f));
        }
        c.fillPolygon(pts, Paint::Linear(p - glm::vec2(r), pal::white, p + glm::vec2(r), rgb(196, 196, 190)));
    }
    return c.resolve();
}

}  // namespace

void AddParticles(PainterTable& t) {
    // The keys are whole picture paths, and assigning to one already present would replace its
    // painter.
    t["village/particles/smoke.png"] = smoke;
    t["village/particles/spark.png"] = spark;
    t["village/particles/coin.png"] = coinParticle;
    t["village/particles/drop.png"] = drop;
    t["village/particles/debris.png"] = debris;
}

}  // namespace village_art
