#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "Pixels.h"

namespace village_art {

namespace raster = platform::gfx::raster;

Paint Paint::Linear(glm::vec2 from, const glm::vec4& fromColour, glm::vec2 to, const glm::vec4& toColour) {
    Paint p;
    p.c0 = fromColour;
    p.c1 = toColour;
    p.p0 = from;
    p.p1 = to;
    p.gradient = true;
    return p;
}

// Projects p onto the line from p0 to p1 and clamps, so the end colours continue beyond both
// points. From (0, 0) to (10, 0), the point (5, 3) gives 50 / 100 = 0.5. If both points coincide,
// the first colour is used and nothing is divided by zero.
glm::vec4 Paint::at(glm::vec2 p) const {
    if (!gradient) return c0;
    const glm::vec2 d = p1 - p0;
    const float len2 = glm::dot(d, d);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - p0, d) / len2, 0.0f, 1.0f) : 0.0f;
    return c0 + (c1 - c0) * t;
}

namespace {
int gZoom = 1;  // the detail of the canvases made now (see ScopedZoom)
}  // namespace

// The old value is saved before it is replaced, so nested scopes must end in reverse order. An
// inner zoom replaces the outer one and does not multiply it; values below 1 count as 1.
ScopedZoom::ScopedZoom(int zoom) : previous_(gZoom) { gZoom = std::max(1, zoom); }
ScopedZoom::~ScopedZoom() { gZoom = previous_; }
int ScopedZoom::current() { return gZoom; }

Canvas::Canvas(int width, int height, int samples)
    : width_(width),
      height_(height),
      samples_(samples),
      zoom_(gZoom),
      scale_(static_cast<float>(samples * gZoom)),
      raster_(width * samples * gZoom, height * samples * gZoom) {}

// The raster works in samples: the shape's distance, measured in output pixels, is scaled to
// samples, so that its soft edge is one sample wide.
template <class Shape>
void Canvas::fillShape(const Shape& sdf, glm::vec2 low, glm::vec2 high, const Paint& paint) {
    const float k = scale_;
    const glm::vec2 centre = (low + high) * 0.5f * k;
    const float reach = std::max(high.x - low.x, high.y - low.y) * 0.5f * k + 2.0f;
    const auto inSamples = [&](glm::vec2 p) { return sdf(p / k) * k; };
    if (paint.gradient)
        raster_.fill(
            inSamples, [&](glm::vec2 p) { return paint.at(p / k); }, centre, reach);
    else
        raster_.fill(inSamples, paint.c0, centre, reach);
}

void Canvas::fillPolygon(std::initializer_list<glm::vec2> points, const Paint& paint) {
    fillPolygon(std::span<const glm::vec2>(points.begin(), points.size()), paint);
}

// Even-odd: a point inside an odd number of the outline's loops is inside.
void Canvas::fillPolygon(std::span<const glm::vec2> points, const Paint& paint) {
    if (points.size() < 3) return;
    glm::vec2 low = points[0], high = points[0];
    for (const auto& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    fillShape([&](glm::vec2 p) { return raster::polygon(p, points.data(), points.size()); }, low, high, paint);
}

void Canvas::fillEllipse(glm::vec2 c, glm::vec2 r, const Paint& paint) {
    if (r.x <= 0.0f || r.y <= 0.0f) return;
    fillShape([&](glm::vec2 p) { return raster::ellipse(p, c, r); }, c - r, c + r, paint);
}

void Canvas::fillRect(glm::vec2 a, glm::vec2 b, const Paint& paint) {
    fillPolygon({a, {b.x, a.y}, b, {a.x, b.y}}, paint);
}

void Canvas::fillRoundedRect(glm::vec2 a, glm::vec2 b, float radius, const Paint& paint) {
    const float r = std::min(radius, std::min(b.x - a.x, b.y - a.y) * 0.5f);
    const glm::vec2 centre = (a + b) * 0.5f, half = (b - a) * 0.5f;
    fillShape([&](glm::vec2 p) { return raster::box(p, centre, half, r); }, a, b, paint);
}

void Canvas::line(glm::vec2 a, glm::vec2 b, float width, const Paint& paint) {
    const float r = width * 0.5f;
    fillShape([&](glm::vec2 p) { return raster::segment(p, a, b, r); }, glm::min(a, b) - glm::vec2(r),
              glm::max(a, b) + glm::vec2(r), paint);
}

void Canvas::polyline(std::span<const glm::vec2> points, float width, const Paint& paint) {
    for (size_t i = 0; i + 1 < points.size(); ++i) line(points[i], points[i + 1], width, paint);
}

void Canvas::ringEllipse(glm::vec2 c, glm::vec2 r, float width, const Paint& paint) {
    constexpr int kSteps = 48;
    std::vector<glm::vec2> pts;
    // The last point repeats the first, because polyline does not close the chain itself.
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps * 6.2831853f;
        pts.push_back(c + glm::vec2(std::cos(t) * r.x, std::sin(t) * r.y));
    }
    polyline(pts, width, paint);
}

namespace {

// The largest of each window of 2r + 1 values along a line of n values `stride` apart (zeros
// beyond the ends), in three passes whatever r is: maxima from the left and from the right within
// blocks of the window's length, one of each covering every window.
struct SlidingMax {
    // Kept between runs, so one SlidingMax serves all lines without fresh allocations.
    std::vector<float> pad, left, right;

    // With r = 1, the values 5, 1, 2 are padded to 0, 5, 1, 2, 0 and cut into blocks of three.
    // left becomes 0, 5, 5, 2, 2 and right 5, 5, 1, 2, 0, so the results are 5, 5, 2.
    void run(const float* in, float* out, int n, int stride, int r) {
        const int w = 2 * r + 1, len = n + 2 * r;
        pad.assign(static_cast<size_t>(len), 0.0f);
        left.resize(static_cast<size_t>(len));
        right.resize(static_cast<size_t>(len));
        for (int i = 0; i < n; ++i) pad[static_cast<size_t>(i + r)] = in[static_cast<ptrdiff_t>(i) * stride];
        for (int i = 0; i < len; ++i) {
            const auto k = static_cast<size_t>(i);
            left[k] = i % w == 0 ? pad[k] : std::max(left[k - 1], pad[k]);
        }
        for (int i = len - 1; i >= 0; --i) {
            const auto k = static_cast<size_t>(i);
            // The last block may be shorter than w, so the end of the line starts a block too.
            right[k] = (i % w == w - 1 || i == len - 1) ? pad[k] : std::max(right[k + 1], pad[k]);
        }
        for (int i = 0; i < n; ++i) {
            out[static_cast<ptrdiff_t>(i) * stride] =
                std::max(right[static_cast<size_t>(i)], left[static_cast<size_t>(i + 2 * r)]);
        }
    }
};

}  // namespace

// The silhouette grown by `width` (a square neighbourhood, taken in two passes), minus what is
// already drawn, is filled with the outline colour beneath the drawing.
void Canvas::outline(const glm::vec4& colour, float width) {
    std::vector<glm::vec4>& px = raster_.pixels();
    const int sw = raster_.width(), sh = raster_.height();
    const int rad = std::max(1, static_cast<int>(std::lround(width * scale_)));
    std::vector<float> alpha(px.size()), grown(px.size());
    for (size_t i = 0; i < px.size(); ++i) alpha[i] = px[i].a;
    SlidingMax max;
    for (int y = 0; y < sh; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(sw);
        max.run(&alpha[row], &grown[row], sw, 1, rad);
    }
    for (int x = 0; x < sw; ++x) max.run(&grown[static_cast<size_t>(x)], &alpha[static_cast<size_t>(x)], sh, sw, rad);
    for (size_t i = 0; i < px.size(); ++i) {
        glm::vec4& d = px[i];
        // The drawing stays on top: the outline shows only through what it leaves uncovered.
        const float under = std::min(alpha[i], 1.0f) * colour.a * (1.0f - d.a);
        const float outA = d.a + under;
        if (outA <= 0.0f) continue;
        d = glm::vec4((glm::vec3(d) * d.a + glm::vec3(colour) * under) / outA, outA);
    }
}

void Canvas::fade(float alpha) {
    for (auto& p : raster_.pixels()) p.a *= alpha;
}

platform::gfx::Image Canvas::resolve() const {
    const std::vector<glm::vec4>& px = raster_.pixels();
    const int sw = raster_.width();
    const int ow = width_ * zoom_, oh = height_ * zoom_;
    platform::gfx::Image out(ow, oh);
    const float n = static_cast<float>(samples_ * samples_);
    for (int y = 0; y < oh; ++y) {
        for (int x = 0; x < ow; ++x) {
            glm::vec4 sum(0.0f);  // premultiplied
            for (int j = 0; j < samples_; ++j) {
                for (int i = 0; i < samples_; ++i) {
                    const glm::vec4& s = px[static_cast<size_t>((y * samples_ + j) * sw + x * samples_ + i)];
                    sum += glm::vec4(glm::vec3(s) * s.a, s.a);
                }
            }
            sum /= n;
            const glm::vec4 straight = sum.a > 1e-5f ? glm::vec4(glm::vec3(sum) / sum.a, sum.a) : glm::vec4(0.0f);
            setPixel(out, x, oh - 1 - y, straight);  // the image keeps its bottom row first
        }
    }
    return out;
}

}  // namespace village_art
