// The pieces of the village's interface drawn in the world and over it: the placement grid's
// cells (free: green with a clean outline; blocked: red with diagonal hatching, so the two differ
// in more than colour), the selection arrow, the collect bubble and the bars' frame and fill.
// The grid cells are seen from straight above (laid on the ground and repeated over the
// footprint).
#include <algorithm>
#include <cmath>

#include "Art.h"
#include "Palette.h"
#include "Pixels.h"
#include "Sheet.h"

namespace village_art {

namespace {

using platform::gfx::Image;

Image gridGreen(const Entry& e) {
    Image img(e.width, e.height);
    for (int y = 0; y < e.height; ++y) {
        for (int x = 0; x < e.width; ++x) {
            const int d = std::min(std::min(x, e.width - 1 - x), std::min(y, e.height - 1 - y));
            glm::vec4 c = withAlpha(pal::green, 0.35f);
            if (d < 3)
                c = withAlpha(shade(pal::green, 1.25f), 0.95f);
            else if (d == 3)
                c = withAlpha(pal::white, 0.6f);
            setPixel(img, x, y, c);
        }
    }
    return img;
}

// Stripes at 45° every 16 pixels, so they run on unbroken across neighbouring cells.
Image gridRed(const Entry& e) {
    Image img(e.width, e.height);
    for (int y = 0; y < e.height; ++y) {
        for (int x = 0; x < e.width; ++x) {
            const int d = std::min(std::min(x, e.width - 1 - x), std::min(y, e.height - 1 - y));
            const int band = (x + y) % 16;
            glm::vec4 c = band < 6 ? withAlpha(shade(pal::red, 0.75f), 0.9f) : withAlpha(pal::red, 0.25f);
            if (d < 2) c = withAlpha(shade(pal::red, 0.6f), 0.95f);
            setPixel(img, x, y, c);
        }
    }
    return img;
}

Image arrow(const Entry& e) {
    Canvas c(e.width, e.height);
    const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    const float m = h * 0.5f;
    c.fillPolygon({{w * 0.1f, m - h * 0.16f},
                   {w * 0.52f, m - h * 0.16f},
                   {w * 0.52f, m - h * 0.36f},
                   {w * 0.92f, m},
                   {w * 0.52f, m + h * 0.36f},
                   {w * 0.52f, m + h * 0.16f},
                   {w * 0.1f, m + h * 0.16f}},
                  Paint::Linear({0.0f, m - h * 0.36f}, shade(pal::gold, 1.2f), {0.0f, m + h * 0.36f}, pal::goldDark));
    c.fillPolygon({{w * 0.14f, m - h * 0.12f},
                   {w * 0.55f, m - h * 0.12f},
                   {w * 0.55f, m - h * 0.26f},
                   {w * 0.8f, m - h * 0.03f},
                   {w * 0.14f, m - h * 0.03f}},
                  withAlpha(pal::white, 0.35f));
    return finishSprite(c, 2.0f);
}

Image bubble(const Entry& e) {
    Canvas c(e.width, e.height);
    const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    const glm::vec2 centre{w * 0.5f, h * 0.42f};
    const Paint body = Paint::Linear({0.0f, h * 0.08f}, pal::white, {0.0f, h * 0.78f}, rgb(214, 222, 230));
    c.fillPolygon({{w * 0.38f, h * 0.66f}, {w * 0.5f, h * 0.94f}, {w * 0.62f, h * 0.66f}}, body);
    c.fillEllipse(centre, {w * 0.42f, h * 0.34f}, body);
    c.fillEllipse(centre + glm::vec2(-w * 0.14f, -h * 0.16f), {w * 0.12f, h * 0.06f}, withAlpha(pal::white, 0.9f));
    return finishSprite(c, 3.0f);
}

Image barFrame(const Entry& e) {
    Canvas c(e.width, e.height);
    const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    c.fillRoundedRect({1.0f, 1.0f}, {w - 1.0f, h - 1.0f}, h * 0.45f, pal::outline);
    c.fillRoundedRect({4.0f, 4.0f}, {w - 4.0f, h - 4.0f}, h * 0.35f, withAlpha(rgb(20, 16, 14), 0.55f));
    return c.resolve();
}

Image barFill(const Entry& e) {
    Canvas c(e.width, e.height);
    const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    c.fillRoundedRect({4.0f, 4.0f}, {w - 4.0f, h - 4.0f}, h * 0.35f,
                      Paint::Linear({0.0f, 4.0f}, pal::white, {0.0f, h - 4.0f}, rgb(200, 200, 200)));
    c.fillRoundedRect({8.0f, 7.0f}, {w - 8.0f, h * 0.42f}, h * 0.15f, withAlpha(pal::white, 0.7f));
    return c.resolve();
}

}  // namespace

void AddInterface(PainterTable& t) {
    t["village/ui/grid_green.png"] = gridGreen;
    t["village/ui/grid_red.png"] = gridRed;
    t["village/ui/arrow.png"] = arrow;
    t["village/ui/bubble.png"] = bubble;
    t["village/ui/bar_frame.png"] = barFrame;
    t["village/ui/bar_fill.png"] = barFill;
}

}  // namespace village_art
