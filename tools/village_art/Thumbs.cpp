// The shop's thumbs: each kind's own picture fitted into the thumb's square, resting on its
// bottom edge. Units show their idle picture facing the bottom right, the cannon its bottom right
// facing, and the wall a corner piece (the tile joined both ways).
#include <algorithm>

#include "Art.h"
#include "Canvas.h"
#include "ImageOps.h"

namespace village_art {

namespace {

struct Source {
    const char* thumb;
    Entry picture;
    int tile;  // which tile of a sheet, or -1 for the whole picture
};

const Source kSources[] = {
    {"archer", {"village/units/archer_idle_bottomRight.png", 64, 64, 1, 1}, -1},
    {"army_camp", {"village/buildings/army_camp.png", 192, 256, 1, 1}, -1},
    {"barrack", {"village/buildings/barrack.png", 192, 256, 1, 1}, -1},
    {"boat", {"village/decorations/boat.png", 192, 256, 1, 1}, -1},
    {"builder", {"village/units/builder_idle_bottomRight.png", 64, 64, 1, 1}, -1},
    {"builder_hut", {"village/buildings/builder_hut.png", 128, 192, 1, 1}, -1},
    {"cannon", {"village/buildings/cannon_bottomRight.png", 192, 256, 1, 1}, -1},
    {"elixir_collector", {"village/buildings/elixir_collector.png", 192, 256, 1, 1}, -1},
    {"elixir_storage", {"village/buildings/elixir_storage.png", 192, 256, 1, 1}, -1},
    {"gems", {"village/decorations/gems.png", 128, 192, 1, 1}, -1},
    {"gold_mine", {"village/buildings/gold_mine.png", 192, 256, 1, 1}, -1},
    {"gold_storage", {"village/buildings/gold_storage.png", 192, 256, 1, 1}, -1},
    {"sword_man", {"village/units/sword_man_idle_bottomRight.png", 64, 64, 1, 1}, -1},
    {"tower", {"village/buildings/tower.png", 192, 256, 1, 1}, -1},
    {"tower_top", {"village/buildings/tower_top_idle_bottomRight.png", 128, 128, 1, 1}, -1},
    {"town_center", {"village/buildings/town_center.png", 256, 320, 1, 1}, -1},
    {"tree1", {"village/decorations/tree1.png", 128, 192, 1, 1}, -1},
    {"tree2", {"village/decorations/tree2.png", 64, 128, 1, 1}, -1},
    {"tree3", {"village/decorations/tree3.png", 64, 128, 1, 1}, -1},
    {"wall", {"village/buildings/wall_sheet.png", 256, 96, 4, 1}, 3},
    {"windmill", {"village/decorations/windmill.png", 192, 256, 1, 1}, -1},
};

}  // namespace

void AddThumbs(PainterTable& t) {
    for (const Source& s : kSources) {
        t[std::string("village/thumbs/") + s.thumb + ".png"] = [s](const Entry& e) {
            // Small pictures are painted with more detail, so that the thumb scales them down.
            const int z = (192 + s.picture.width - 1) / s.picture.width;
            platform::gfx::Image picture;
            {
                const ScopedZoom zoom(z);
                picture = Painters().at(s.picture.path)(s.picture);
            }
            if (s.tile >= 0) {
                const int tw = s.picture.width / s.picture.columns * z, th = s.picture.height / s.picture.rows * z;
                picture = crop(picture, (s.tile % s.picture.columns) * tw, (s.tile / s.picture.columns) * th, tw, th);
            }
            return fitInto(picture, e.width, e.height, 4);
        };
    }
}

}  // namespace village_art
