// The wall's sheet: four tiles of one cell, one per joint shape. A wall joins its neighbour on +x
// (toward the top right) when bit 1 of the tile number is set and its neighbour on +z (toward the
// top left) when bit 2 is: tile 0 is a lone post, 1 joins +x, 2 joins +z, 3 both. The neighbours on
// -x and -z draw those joints themselves. A joint runs from the post to the neighbour's post, so
// it reaches the tile's edge at the neighbour's centre.
#include "Art.h"
#include "Iso.h"
#include "Palette.h"
#include "Sheet.h"

namespace village_art {

namespace {

constexpr float kPostLo = 0.3f, kPostHi = 0.7f, kPostTop = 0.95f;
constexpr float kRunLo = 0.36f, kRunHi = 0.64f, kRunTop = 0.7f;

platform::gfx::Image wallTile(int joints, int w, int h) {
    Canvas c(w, h);
    const Iso iso = Iso::ForFootprint(w, h, 1.0f);
    const Faces stone = Faces::Of(pal::stone);
    // The runs lie behind the post, so they come first.
    if (joints & 2) {
        isoBox(c, iso, {kRunLo, 0.0f, 0.5f}, {kRunHi, kRunTop, 1.0f + kPostLo}, stone);
        c.line(iso.at(kRunLo, kRunTop * 0.5f, 1.0f + kPostLo), iso.at(kRunLo, kRunTop * 0.5f, 0.5f), 1.0f,
               pal::stoneDark);
    }
    if (joints & 1) {
        isoBox(c, iso, {0.5f, 0.0f, kRunLo}, {1.0f + kPostLo, kRunTop, kRunHi}, stone);
        c.line(iso.at(0.5f, kRunTop * 0.5f, kRunLo), iso.at(1.0f + kPostLo, kRunTop * 0.5f, kRunLo), 1.0f,
               pal::stoneDark);
    }
    isoBox(c, iso, {kPostLo, 0.0f, kPostLo}, {kPostHi, kPostTop, kPostHi}, Faces::Of(pal::stoneLight));
    isoBox(c, iso, {kPostLo - 0.04f, kPostTop, kPostLo - 0.04f}, {kPostHi + 0.04f, kPostTop + 0.1f, kPostHi + 0.04f},
           Faces::Of(pal::roofRed));
    return finishSprite(c);
}

}  // namespace

void AddWalls(PainterTable& t) {
    t["village/buildings/wall_sheet.png"] = [](const Entry& e) {
        return sheet(e, [](int i, int w, int h) { return wallTile(i & 3, w, h); });
    };
}

}  // namespace village_art
