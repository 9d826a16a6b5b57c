/*
 * Paints the small fittings that buildings share, each as a few layers where a later call covers
 * an earlier one. Doors and windows are laid out in cells on one face of a box, a flag starts from
 * a point in cells and continues in pixels, and coins and highlights work in picture points alone.
 * Nothing is kept between calls, so the caller's order decides what ends up in front.
 */
#include "Details.h"

#include "Palette.h"

namespace village_art {

void door(Canvas& c, const Iso& iso, bool leftFace, float plane, float u, float width, float y0, float height) {
    const float h = width * 0.5f;
    // The frame shows 0.06 cells at the sides and top but not below, so the door stands directly
    // on y0.
    isoFaceRect(c, iso, leftFace, plane, u - h - 0.06f, u + h + 0.06f, y0, y0 + height + 0.06f, pal::woodDark);
    isoFaceRect(c, iso, leftFace, plane, u - h, u + h, y0, y0 + height, Paint(shade(pal::wood, 0.8f)));
    // On the left face the plane is a fixed x and u runs along z; on the other face the two swap.
    auto p = [&](float uu, float y) { return leftFace ? iso.at(plane, y, uu) : iso.at(uu, y, plane); };
    c.line(p(u, y0), p(u, y0 + height), 1.0f, pal::woodDark);
    c.fillCircle(p(u + h * 0.55f, y0 + height * 0.45f), 1.3f, pal::gold);
}

void window(Canvas& c, const Iso& iso, bool leftFace, float plane, float u, float y, float size) {
    const float h = size * 0.5f;
    isoFaceRect(c, iso, leftFace, plane, u - h - 0.05f, u + h + 0.05f, y - h - 0.05f, y + h + 0.05f, pal::woodDark);
    // The left face's pane is the brighter one.
    isoFaceRect(c, iso, leftFace, plane, u - h, u + h, y - h, y + h,
                Paint(leftFace ? rgb(250, 226, 140) : rgb(214, 180, 96)));
    auto p = [&](float uu, float yy) { return leftFace ? iso.at(plane, yy, uu) : iso.at(uu, yy, plane); };
    c.line(p(u, y - h), p(u, y + h), 1.0f, pal::woodDark);
    c.line(p(u - h, y), p(u + h, y), 1.0f, pal::woodDark);
}

void flag(Canvas& c, const Iso& iso, glm::vec3 base, float height, const glm::vec4& colour, bool crossedSwords) {
    const glm::vec2 b = iso.at(base), t = iso.at(base + glm::vec3(0.0f, height, 0.0f));
    c.line(b, t, 2.0f, pal::woodDark);
    c.fillCircle(t, 2.0f, pal::gold);
    // The cloth is sized from the cell, so it grows with the picture, while its ripples stay a
    // pixel or two.
    const float w = iso.cell * 1.1f, hgt = iso.cell * 0.7f;
    const glm::vec2 p0 = t + glm::vec2(1.0f, 2.0f);
    // The right edge dips to 0.92 of the width halfway down, which cuts a shallow notch.
    c.fillPolygon(
        {p0, p0 + glm::vec2(w * 0.5f, -2.0f), p0 + glm::vec2(w, 1.0f), p0 + glm::vec2(w * 0.92f, hgt * 0.5f + 1.0f),
         p0 + glm::vec2(w, hgt + 1.0f), p0 + glm::vec2(w * 0.5f, hgt - 1.0f), p0 + glm::vec2(0.0f, hgt)},
        Paint::Linear(p0, shade(colour, 1.15f), p0 + glm::vec2(w, hgt), shade(colour, 0.8f)));
    if (crossedSwords) {
        const glm::vec2 m = p0 + glm::vec2(w * 0.45f, hgt * 0.5f);
        const float s = hgt * 0.36f;
        c.line(m + glm::vec2(-s, -s), m + glm::vec2(s, s), 1.6f, pal::white);
        c.line(m + glm::vec2(s, -s), m + glm::vec2(-s, s), 1.6f, pal::white);
        // Each gold guard crosses its blade at right angles, centred 0.6 of the way from the
        // middle to the lower end.
        c.line(m + glm::vec2(-s * 0.9f, s * 0.3f), m + glm::vec2(-s * 0.3f, s * 0.9f), 1.4f, pal::gold);
        c.line(m + glm::vec2(s * 0.9f, s * 0.3f), m + glm::vec2(s * 0.3f, s * 0.9f), 1.4f, pal::gold);
    }
}

void coin(Canvas& c, glm::vec2 centre, float r) {
    // The darker ellipse sits a quarter radius lower, and the strip left uncovered reads as the
    // coin's thickness.
    c.fillEllipse(centre + glm::vec2(0.0f, r * 0.25f), {r, r * 0.6f}, pal::goldDark);
    c.fillEllipse(centre, {r, r * 0.6f},
                  Paint::Linear(centre - glm::vec2(r), shade(pal::gold, 1.15f), centre + glm::vec2(r), pal::gold));
    c.fillEllipse(centre, {r * 0.55f, r * 0.3f}, shade(pal::gold, 0.9f));
}

void glassHighlight(Canvas& c, glm::vec2 top, glm::vec2 bottom, float width) {
    c.line(top, bottom, width, withAlpha(pal::white, 0.45f));
}

}  // namespace village_art
