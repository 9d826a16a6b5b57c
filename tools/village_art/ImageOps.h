#pragma once
// Whole-picture operations on finished images: placing one picture on another and fitting a
// picture into a smaller frame (the shop's thumbs, the contact sheet).
#include "platform/gfx/Image.h"

namespace village_art {

// Draws `src` over `dst` with its top-left corner at column x, `top` pixels below dst's top row.
void paste(platform::gfx::Image& dst, const platform::gfx::Image& src, int x, int top);
// `src` scaled down (box filter) or up (nearest) to fit a w × h frame with `margin` pixels free
// on each side, centred horizontally and resting on the frame's bottom margin.
platform::gfx::Image fitInto(const platform::gfx::Image& src, int w, int h, int margin);
// `src` with every pixel repeated k × k times.
platform::gfx::Image magnify(const platform::gfx::Image& src, int k);
// The part of `src` from column x, `top` rows below its top, w × h pixels.
platform::gfx::Image crop(const platform::gfx::Image& src, int x, int top, int w, int h);
// The smallest rectangle holding every pixel with some alpha: x, top, width, height (all 0 when
// the picture is empty).
struct Bounds {
    int x = 0, top = 0, width = 0, height = 0;
};
Bounds opaqueBounds(const platform::gfx::Image& src);

}  // namespace village_art
