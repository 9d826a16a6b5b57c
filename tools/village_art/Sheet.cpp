/*
 * Turns painted canvases into finished images, either one outlined sprite or a grid of tiles
 * pasted into a sheet.
 */
#include "Sheet.h"

#include "ImageOps.h"
#include "Palette.h"

namespace village_art {

platform::gfx::Image finishSprite(Canvas& c, float outlineWidth) {
    c.outline(pal::outline, outlineWidth);
    return c.resolve();
}

platform::gfx::Image sheet(const Entry& e, const std::function<platform::gfx::Image(int, int, int)>& tile) {
    const int z = ScopedZoom::current();
    platform::gfx::Image out(e.width * z, e.height * z);
    // Tiles are asked for at unzoomed size but placed at zoomed offsets, so each must come back z
    // times larger.
    const int tw = e.width / e.columns, th = e.height / e.rows;
    for (int i = 0; i < e.columns * e.rows; ++i) {
        paste(out, tile(i, tw, th), (i % e.columns) * tw * z, (i / e.columns) * th * z);
    }
    return out;
}

}  // namespace village_art
