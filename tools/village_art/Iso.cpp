/*
 * Projects solids given in ground cells onto the canvas and fills their visible faces as flat
 * polygons and ellipses. Iso::at does the projection for every shape: x runs right and up the
 * picture, z left and up, y straight up. There is no depth test, so what is painted later covers
 * what came before; each solid orders its own faces, and callers must draw the solids from back to
 * front.
 */
#include "Iso.h"

#include <cmath>
#include <vector>

#include "Palette.h"

namespace village_art {

namespace {
// A ground circle reaches furthest sideways along the diagonal, where x - z equals r times this
// root.
constexpr float kSqrt2 = 1.41421356f;

// The half-axes of a ground circle of radius r seen from above at the view's angle.
glm::vec2 discRadius(const Iso& iso, float r) { return {r * iso.cell * kSqrt2, r * iso.cell * kSqrt2 * 0.5f}; }
}  // namespace

// Puts the near corner, cell (0, 0), at the bottom middle. With width 256 and 2 cells, a cell is
// 64 pixels: the corner (2, 0) lands on the right edge and (0, 2) on the left, both 64 above the
// bottom.
Iso Iso::ForFootprint(int width, int height, float cells) {
    return {{static_cast<float>(width) * 0.5f, static_cast<float>(height)}, static_cast<float>(width) / (2.0f * cells)};
}

glm::vec2 Iso::at(float x, float y, float z) const {
    return {origin.x + (x - z) * cell, origin.y - (x + z) * cell * 0.5f - y * rise()};
}

void isoDiamond(Canvas& c, const Iso& iso, float x0, float z0, float x1, float z1, float y, const Paint& paint) {
    c.fillPolygon({iso.at(x0, y, z0), iso.at(x1, y, z0), iso.at(x1, y, z1), iso.at(x0, y, z1)}, paint);
}

// Needs lo below hi on each axis. Only the sides at lo.x (left) and lo.z (right) and the top are
// painted, since the other faces point away from the viewer.
void isoBox(Canvas& c, const Iso& iso, glm::vec3 lo, glm::vec3 hi, const Faces& f) {
    const glm::vec2 nearB = iso.at(lo.x, lo.y, lo.z), nearT = iso.at(lo.x, hi.y, lo.z);
    const glm::vec2 leftB = iso.at(lo.x, lo.y, hi.z), leftT = iso.at(lo.x, hi.y, hi.z);
    const glm::vec2 rightB = iso.at(hi.x, lo.y, lo.z), rightT = iso.at(hi.x, hi.y, lo.z);
    c.fillPolygon({leftT, nearT, nearB, leftB}, Paint::Linear(leftT, shade(f.left, 1.08f), nearB, f.left));
    c.fillPolygon({nearT, rightT, rightB, nearB}, Paint::Linear(nearT, f.right, rightB, shade(f.right, 0.9f)));
    isoDiamond(c, iso, lo.x, lo.z, hi.x, hi.z, hi.y, f.top);
}

// The slope further from the viewer goes first, then the near one over it, then the gable end.
// lo.y is the height of the eaves and hi.y that of the ridge.
void isoGableRoof(Canvas& c, const Iso& iso, glm::vec3 lo, glm::vec3 hi, bool ridgeAlongX, const glm::vec4& colour) {
    const float y0 = lo.y, y1 = hi.y;
    const glm::vec4 lit = shade(colour, 1.15f), dark = shade(colour, 0.7f), gable = shade(colour, 0.9f);
    if (ridgeAlongX) {
        const float zm = (lo.z + hi.z) * 0.5f;
        // The far slope shows above the ridge only as its edge; the near slope faces -z (shade)
        // and the gable end at x0 faces the light.
        c.fillPolygon({iso.at(lo.x, y1, zm), iso.at(hi.x, y1, zm), iso.at(hi.x, y0, hi.z), iso.at(lo.x, y0, hi.z)},
                      lit);
        c.fillPolygon({iso.at(lo.x, y1, zm), iso.at(hi.x, y1, zm), iso.at(hi.x, y0, lo.z), iso.at(lo.x, y0, lo.z)},
                      dark);
        c.fillPolygon({iso.at(lo.x, y0, lo.z), iso.at(lo.x, y1, zm), iso.at(lo.x, y0, hi.z)}, gable);
    } else {
        const float xm = (lo.x + hi.x) * 0.5f;
        c.fillPolygon({iso.at(xm, y1, lo.z), iso.at(xm, y1, hi.z), iso.at(hi.x, y0, hi.z), iso.at(hi.x, y0, lo.z)},
                      dark);
        c.fillPolygon({iso.at(xm, y1, lo.z), iso.at(xm, y1, hi.z), iso.at(lo.x, y0, hi.z), iso.at(lo.x, y0, lo.z)},
                      lit);
        c.fillPolygon({iso.at(lo.x, y0, lo.z), iso.at(xm, y1, lo.z), iso.at(hi.x, y0, lo.z)}, shade(colour, 0.8f));
    }
}

// Only the two near sides are painted, so the apex must stand at least as high in the picture as
// the base's far corner, or the missing sides would leave a gap.
void isoPyramid(Canvas& c, const Iso& iso, glm::vec3 lo, glm::vec3 hi, const glm::vec4& colour) {
    const glm::vec2 apex = iso.at((lo.x + hi.x) * 0.5f, hi.y, (lo.z + hi.z) * 0.5f);
    c.fillPolygon({iso.at(lo.x, lo.y, hi.z), iso.at(lo.x, lo.y, lo.z), apex}, shade(colour, 1.1f));
    c.fillPolygon({iso.at(lo.x, lo.y, lo.z), iso.at(hi.x, lo.y, lo.z), apex}, shade(colour, 0.72f));
}

void isoFaceRect(Canvas& c, const Iso& iso, bool leftFace, float plane, float u0, float u1, float y0, float y1,
                 const Paint& paint) {
    // On the left face plane is an x and u runs along z, so a growing u moves left in the picture;
    // on the right face plane is a z and u runs along x, to the right.
    auto p = [&](float u, float y) { return leftFace ? iso.at(plane, y, u) : iso.at(u, y, plane); };
    c.fillPolygon({p(u0, y0), p(u1, y0), p(u1, y1), p(u0, y1)}, paint);
}

void isoDisc(Canvas& c, const Iso& iso, float cx, float cz, float r, float y, const Paint& paint) {
    c.fillEllipse(iso.at(cx, y, cz), discRadius(iso, r), paint);
}

namespace {
// A round solid's side: lit on its left, in shade on its right, and its base's front half.
Paint roundSide(Canvas& c, glm::vec2 base, glm::vec2 rad, const glm::vec4& colour, float lit) {
    // Both ends share one y, so the shade changes only sideways and the body above can use the
    // same paint without a seam at the base.
    const Paint body =
        Paint::Linear({base.x - rad.x, base.y}, shade(colour, lit), {base.x + rad.x, base.y}, shade(colour, 0.63f));
    c.fillEllipse(base, rad, body);
    return body;
}
}  // namespace

void isoCylinder(Canvas& c, const Iso& iso, float cx, float cz, float r, float y0, float y1, const glm::vec4& colour) {
    const glm::vec2 rad = discRadius(iso, r);
    const glm::vec2 b = iso.at(cx, y0, cz), t = iso.at(cx, y1, cz);
    // roundSide paints the base while the arguments are evaluated, before fillRect runs, so the
    // side covers the base's back half and leaves its front curve showing.
    c.fillRect({b.x - rad.x, t.y}, {b.x + rad.x, b.y}, roundSide(c, b, rad, colour, 1.05f));
    // The lid comes last, to hide the side's straight upper edge.
    c.fillEllipse(t, rad, shade(colour, 1.2f));
}

void isoCone(Canvas& c, const Iso& iso, float cx, float cz, float r, float y0, float y1, const glm::vec4& colour) {
    const glm::vec2 rad = discRadius(iso, r);
    const glm::vec2 b = iso.at(cx, y0, cz), apex = iso.at(cx, y1, cz);
    // As in the cylinder, the base is painted first, through the argument; the sides then rise
    // from the ellipse's two ends to the apex.
    c.fillPolygon({{b.x - rad.x, b.y}, apex, {b.x + rad.x, b.y}}, roundSide(c, b, rad, colour, 1.12f));
}

}  // namespace village_art
