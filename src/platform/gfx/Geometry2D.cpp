/*
 * Turns shapes into triangles appended to the caller's vector; existing vertices stay, so several
 * shapes can share one batch. The fills along one axis and the nine-slice cut position and texture
 * rectangles into matching parts and hand each to rectangle, which builds a quad and then turns
 * only its own vertices. The rounded shapes trace an outline, find an outward direction at each
 * point and shift points along it to get the two loops that ring joins. No state is kept between
 * calls.
 */
#include "platform/gfx/Geometry2D.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace platform::gfx::geometry2d {
namespace {

// Maps a position in r linearly onto uv: with r.x 10 and width 20, x 15 lies a quarter of the way
// across. A side of zero length gives fraction 0 instead of a division by zero. Points outside r
// extrapolate beyond uv, which happens at the outer edge of a feathered shape.
glm::vec2 uvAt(const Rect& r, const Rect& uv, glm::vec2 p) {
    glm::vec2 f{r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f};
    return {uv.x + f.x * uv.width, uv.y + f.y * uv.height};
}

void triangle(std::vector<Vertex2D>& out, const Vertex2D& a, const Vertex2D& b, const Vertex2D& c) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// Points around a rounded rectangle, counter-clockwise, starting at the top-right corner's arc.
std::vector<glm::vec2> roundedOutline(const Rect& r, float radius, int segments) {
    // Half the shorter side is the largest radius at which the arcs still fit: radius 50 on a 100
    // by 40 rectangle becomes 20. The clamp needs sides that are not negative.
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    // A zero radius gives one point per corner, four in all; 8 segments give 9 points per corner,
    // 36 in all.
    int seg = radius > 0.0f ? std::max(1, segments) : 0;
    const glm::vec2 centres[4] = {{r.right() - radius, r.top() - radius},
                                  {r.x + radius, r.top() - radius},
                                  {r.x + radius, r.y + radius},
                                  {r.right() - radius, r.y + radius}};
    std::vector<glm::vec2> pts;
    for (int c = 0; c < 4; ++c) {
        // Corner c starts its arc c quarter turns from the +x direction, so the order of centres
        // must stay top-right, top-left, bottom-left, bottom-right.
        float start = glm::half_pi<float>() * static_cast<float>(c);
        for (int s = 0; s <= seg; ++s) {
            float a = start + glm::half_pi<float>() * (seg ? static_cast<float>(s) / static_cast<float>(seg) : 0.0f);
            pts.push_back(centres[c] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    }
    return pts;
}

// Outward direction at each point of a closed convex outline (average of the two edge normals).
std::vector<glm::vec2> outwardNormals(const std::vector<glm::vec2>& pts) {
    std::vector<glm::vec2> n(pts.size());
    const size_t count = pts.size();
    for (size_t i = 0; i < count; ++i) {
        // Adding count before subtracting keeps the unsigned index from wrapping below zero at i =
        // 0.
        glm::vec2 prev = pts[(i + count - 1) % count], next = pts[(i + 1) % count];
        glm::vec2 e1 = pts[i] - prev, e2 = next - pts[i];
        // Turning an edge clockwise by 90 degrees points outward only because the outline runs
        // counter-clockwise: a bottom edge (1, 0) gives (0, -1), down. Neighbouring points can
        // coincide where two arcs meet at the largest radius; such an edge adds a zero normal, so
        // the other edge decides and nothing divides by zero.
        glm::vec2 n1 = glm::length(e1) > 0 ? glm::normalize(glm::vec2(e1.y, -e1.x)) : glm::vec2(0);
        glm::vec2 n2 = glm::length(e2) > 0 ? glm::normalize(glm::vec2(e2.y, -e2.x)) : glm::vec2(0);
        glm::vec2 sum = n1 + n2;
        n[i] = glm::length(sum) > 0 ? glm::normalize(sum) : glm::vec2(0);
    }
    return n;
}

// Triangles joining two closed outlines of the same length.
void ring(std::vector<Vertex2D>& out, const std::vector<Vertex2D>& inner, const std::vector<Vertex2D>& outer) {
    const size_t count = inner.size();
    for (size_t i = 0; i < count; ++i) {
        // The last point joins back to the first, closing the loop. Points are paired by index, so
        // both outlines must come from the same source points.
        size_t j = (i + 1) % count;
        triangle(out, inner[i], outer[i], outer[j]);
        triangle(out, inner[i], outer[j], inner[j]);
    }
}
}  // namespace

void rotate(std::vector<Vertex2D>& vertices, size_t first, float degrees, glm::vec2 centre) {
    if (degrees == 0.0f) return;
    float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    // Callers note the vector's size before appending and pass it as first, so shapes already
    // there do not move. Texture coordinates stay as they are, so the picture turns with its
    // corners.
    for (size_t i = first; i < vertices.size(); ++i) {
        glm::vec2 d = vertices[i].position - centre;
        vertices[i].position = centre + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
}

void quad(std::vector<Vertex2D>& out, const glm::vec2 corners[4], const Rect& uv, const glm::vec4& color) {
    Vertex2D bl{corners[0], {uv.x, uv.y}, color}, br{corners[1], {uv.right(), uv.y}, color};
    Vertex2D tr{corners[2], {uv.right(), uv.top()}, color}, tl{corners[3], {uv.x, uv.top()}, color};
    triangle(out, bl, br, tr);
    triangle(out, bl, tr, tl);
}

void rectangle(std::vector<Vertex2D>& out, const Rect& r, const Rect& uv, const glm::vec4& color, float rotationDegrees,
               glm::vec2 pivot) {
    const glm::vec2 corners[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.top()}, {r.x, r.top()}};
    size_t first = out.size();
    quad(out, corners, uv, color);
    rotate(out, first, rotationDegrees, {r.x + pivot.x * r.width, r.y + pivot.y * r.height});
}

void sliced(std::vector<Vertex2D>& out, const Rect& r, const Rect& uv, const glm::vec4& border,
            const glm::vec4& uvBorder, const glm::vec4& color) {
    if (r.empty()) return;
    // Shrink the margins in proportion when they do not fit.
    float sx = border.x + border.z > r.width ? r.width / (border.x + border.z) : 1.0f;
    // Each axis shrinks separately. Bottom and top margins of 30 on a height of 40 scale by 40/60
    // to 20 each, leaving no middle row.
    float sy = border.y + border.w > r.height ? r.height / (border.y + border.w) : 1.0f;
    const float xs[4] = {r.x, r.x + border.x * sx, r.right() - border.z * sx, r.right()};
    const float ys[4] = {r.y, r.y + border.y * sy, r.top() - border.w * sy, r.top()};
    // The texture margins are not scaled by sx or sy, so shrunken corners still show their full
    // picture, only smaller.
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.right() - uvBorder.z, uv.right()};
    const float vs[4] = {uv.y, uv.y + uvBorder.y, uv.top() - uvBorder.w, uv.top()};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Columns or rows without extent, from a zero margin or margins that fill the
            // rectangle, add no triangles.
            if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
            rectangle(out, Rect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                      Rect{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color);
        }
    }
}

void horizontalFill(std::vector<Vertex2D>& out, const Rect& r, const Rect& uv, const glm::vec4& color, float amount,
                    bool fromLeft) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    Rect part = r, partUv = uv;
    // Position and texture are cut by the same fraction, so the image is uncovered rather than
    // squeezed: 0.25 of a 200 pixel width shows 50 pixels with a quarter of the texture.
    part.width = r.width * amount;
    partUv.width = uv.width * amount;
    if (!fromLeft) {
        part.x = r.right() - part.width;
        partUv.x = uv.right() - partUv.width;
    }
    rectangle(out, part, partUv, color);
}

void verticalFill(std::vector<Vertex2D>& out, const Rect& r, const Rect& uv, const glm::vec4& color, float amount,
                  bool fromBottom) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    Rect part = r, partUv = uv;
    part.height = r.height * amount;
    partUv.height = uv.height * amount;
    // Growing from the top moves both lower edges up, keeping the top of the picture in place.
    if (!fromBottom) {
        part.y = r.top() - part.height;
        partUv.y = uv.top() - partUv.height;
    }
    rectangle(out, part, partUv, color);
}

void radialFill(std::vector<Vertex2D>& out, const Rect& r, const Rect& uv, const glm::vec4& color, float amount,
                bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const float end = amount * glm::two_pi<float>();
    glm::vec2 centre = r.center(), half = r.size() * 0.5f;
    // The point on the rectangle's edge seen from the centre at angle t (0 = straight up).
    auto edgePoint = [&](float t) {
        glm::vec2 d(std::sin(t) * (clockwise ? 1.0f : -1.0f), std::cos(t));
        // The larger component of a unit vector is at least about 0.7, so the division is never by
        // zero. At an eighth of a turn both components are equal, q becomes (1, 1) and the result
        // is the rectangle's corner.
        float m = std::max(std::fabs(d.x), std::fabs(d.y));
        glm::vec2 q = d / m;  // on the square [-1, 1]^2
        return centre + q * half;
    };
    std::vector<float> angles{0.0f};
    for (int k = 0; k < 4; ++k) {
        float corner = glm::quarter_pi<float>() + glm::half_pi<float>() * static_cast<float>(k);
        // Corners passed on the way need their own point, or a triangle's straight side would cut
        // them off. For amount 0.5 the angles are 0, 45, 135 and 180 degrees, giving three
        // triangles; a full turn gives five.
        if (corner < end) angles.push_back(corner);
    }
    angles.push_back(end);
    Vertex2D c{centre, uvAt(r, uv, centre), color};
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        glm::vec2 a = edgePoint(angles[i]), b = edgePoint(angles[i + 1]);
        Vertex2D va{a, uvAt(r, uv, a), color}, vb{b, uvAt(r, uv, b), color};
        // Keep every triangle counter-clockwise on the screen.
        if (clockwise)
            triangle(out, c, vb, va);
        else
            triangle(out, c, va, vb);
    }
}

void roundedRect(std::vector<Vertex2D>& out, const Rect& r, float radius, const glm::vec4& color, const Rect& uv,
                 float feather, int cornerSegments) {
    if (r.empty()) return;
    feather = std::max(0.0f, feather);
    std::vector<glm::vec2> pts = roundedOutline(r, radius, cornerSegments);
    std::vector<glm::vec2> normals = outwardNormals(pts);
    std::vector<Vertex2D> inner, outer;
    glm::vec4 clear = color;
    // Only alpha drops to zero; the outer points keep the red, green and blue of color, so the
    // fade does not shift its hue.
    clear.a = 0.0f;
    for (size_t i = 0; i < pts.size(); ++i) {
        // The fade straddles the outline: with feather 1 the solid part ends half a pixel inside
        // and the shape vanishes half a pixel outside.
        glm::vec2 pin = pts[i] - normals[i] * (feather * 0.5f), pout = pts[i] + normals[i] * (feather * 0.5f);
        inner.push_back({pin, uvAt(r, uv, pin), color});
        outer.push_back({pout, uvAt(r, uv, pout), clear});
    }
    Vertex2D c{r.center(), uvAt(r, uv, r.center()), color};
    // A fan from the centre covers the shape without overlap because the outline is convex.
    for (size_t i = 0; i < inner.size(); ++i) triangle(out, c, inner[i], inner[(i + 1) % inner.size()]);
    if (feather > 0.0f) ring(out, inner, outer);
}

void roundedRectOutline(std::vector<Vertex2D>& out, const Rect& r, float radius, float thickness,
                        const glm::vec4& color, int cornerSegments) {
    if (r.empty() || thickness <= 0.0f) return;
    // Half the shorter side is the limit, which keeps the inner loop from crossing over to the
    // opposite side.
    thickness = std::min(thickness, std::min(r.width, r.height) * 0.5f);
    std::vector<glm::vec2> pts = roundedOutline(r, radius, cornerSegments);
    std::vector<glm::vec2> normals = outwardNormals(pts);
    std::vector<Vertex2D> inner, outer;
    for (size_t i = 0; i < pts.size(); ++i) {
        outer.push_back({pts[i], {0.0f, 0.0f}, color});
        inner.push_back({pts[i] - normals[i] * thickness, {0.0f, 0.0f}, color});
    }
    ring(out, inner, outer);
}

}  // namespace platform::gfx::geometry2d
