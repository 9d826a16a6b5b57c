/*
 * Copies, measures and rescales finished pictures pixel by pixel. Callers count rows from the top,
 * while pixelAt and setPixel count them from the bottom, so most loops here turn a row over with
 * height - 1 - row. Colours are kept unmultiplied by alpha, which is why blending and averaging
 * weight them by alpha and divide it out again. Only paste changes a picture it is given; the
 * others read their source and return a new result.
 */
#include "ImageOps.h"
#include "Pixels.h"

#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>

namespace village_art {

using platform::gfx::Image;

void paste(Image& dst, const Image& src, int x, int top) {
    for (int ty = 0; ty < src.height; ++ty) {
        for (int tx = 0; tx < src.width; ++tx) {
            const glm::vec4 s = pixelAt(src, tx, src.height - 1 - ty);
            if (s.a <= 0.0f) continue;
            const int dx = x + tx, dy = dst.height - 1 - (top + ty);
            const glm::vec4 d = pixelAt(dst, dx, dy);
            const float a = s.a + d.a * (1.0f - s.a);
            // Both colours are weighted by what they contribute, then divided by the joint alpha.
            // With both alphas at 0.5, a is 0.75 and the source counts for two thirds of the
            // colour.
            const glm::vec3 colour =
                a > 0.0f ? (glm::vec3(s) * s.a + glm::vec3(d) * d.a * (1.0f - s.a)) / a : glm::vec3(0.0f);
            setPixel(dst, dx, dy, glm::vec4(colour, a));
        }
    }
}

// Alpha of 0.02 or less counts as empty, so faint fringes do not widen the box. The limits start
// inside out, and x1 still at -1 means nothing was found.
Bounds opaqueBounds(const Image& src) {
    int x0 = src.width, y0 = src.height, x1 = -1, y1 = -1;
    for (int ty = 0; ty < src.height; ++ty) {
        for (int tx = 0; tx < src.width; ++tx) {
            if (pixelAt(src, tx, src.height - 1 - ty).a > 0.02f) {
                x0 = std::min(x0, tx);
                x1 = std::max(x1, tx);
                y0 = std::min(y0, ty);
                y1 = std::max(y1, ty);
            }
        }
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Image magnify(const Image& src, int k) {
    Image out(src.width * k, src.height * k);
    for (int y = 0; y < out.height; ++y) {
        // Integer division repeats each pixel: with k = 3, columns 0 to 2 read column 0. No row
        // flip is needed, as both pictures count from the same end.
        for (int x = 0; x < out.width; ++x) setPixel(out, x, y, pixelAt(src, x / k, y / k));
    }
    return out;
}

Image crop(const Image& src, int x, int top, int w, int h) {
    Image out(w, h);
    for (int ty = 0; ty < h; ++ty) {
        for (int tx = 0; tx < w; ++tx) setPixel(out, tx, h - 1 - ty, pixelAt(src, x + tx, src.height - 1 - (top + ty)));
    }
    return out;
}

Image fitInto(const Image& src, int w, int h, int margin) {
    Image out(w, h);
    const Bounds b = opaqueBounds(src);
    if (b.width == 0) return out;
    // The tighter side decides. A 100 by 50 drawing in a 64 by 64 frame with margin 4 gets k =
    // 0.56 and becomes 56 by 28, at column 4, row 32.
    const float k = std::min(static_cast<float>(w - 2 * margin) / static_cast<float>(b.width),
                             static_cast<float>(h - 2 * margin) / static_cast<float>(b.height));
    const int ow = std::max(1, static_cast<int>(std::lround(static_cast<float>(b.width) * k)));
    const int oh = std::max(1, static_cast<int>(std::lround(static_cast<float>(b.height) * k)));
    const int ox = (w - ow) / 2, otop = h - margin - oh;
    for (int ty = 0; ty < oh; ++ty) {
        for (int tx = 0; tx < ow; ++tx) {
            // The source pixels this output pixel covers, averaged with their alpha.
            const float sx0 = static_cast<float>(b.x) + static_cast<float>(tx) / k;
            const float sy0 = static_cast<float>(b.top) + static_cast<float>(ty) / k;
            // At k = 0.56 this gives 2, so 2 by 2 source pixels are averaged; when enlarging it is
            // 1, which takes a single pixel.
            const int n = std::max(1, static_cast<int>(std::ceil(1.0f / k)));
            glm::vec4 sum(0.0f);
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    const int sx = static_cast<int>(sx0) + i, sy = static_cast<int>(sy0) + j;
                    const glm::vec4 p = pixelAt(src, sx, src.height - 1 - sy);
                    // Weighting by alpha keeps the colour of transparent pixels from tinting the
                    // edges.
                    sum += glm::vec4(glm::vec3(p) * p.a, p.a);
                }
            }
            sum /= static_cast<float>(n * n);
            const glm::vec4 straight = sum.a > 1e-5f ? glm::vec4(glm::vec3(sum) / sum.a, sum.a) : glm::vec4(0.0f);
            setPixel(out, ox + tx, h - 1 - (otop + ty), straight);
        }
    }
    return out;
}

}  // namespace village_art
