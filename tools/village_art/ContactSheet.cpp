#include "ContactSheet.h"

#include <algorithm>

#include "ImageOps.h"
#include "Palette.h"

namespace village_art {

// Rows are filled left to right; a picture wider than the page's rest starts a new row.
platform::gfx::Image contactSheet(const std::vector<platform::gfx::Image>& pictures, int pageWidth) {
    constexpr int kGap = 6;
    struct Place {
        int x, top;
    };
    std::vector<Place> places;
    int x = kGap, top = kGap, rowHeight = 0;
    for (const auto& p : pictures) {
        if (x + p.width + kGap > pageWidth && x > kGap) {
            x = kGap;
            top += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, top});
        x += p.width + kGap;
        rowHeight = std::max(rowHeight, p.height);
    }
    platform::gfx::Image page(pageWidth, top + rowHeight + kGap, shade(pal::grass, 0.8f));
    for (size_t i = 0; i < pictures.size(); ++i) {
        // A slightly lighter frame shows each picture's own rectangle.
        platform::gfx::Image frame(pictures[i].width, pictures[i].height, pal::grass);
        paste(page, frame, places[i].x, places[i].top);
        paste(page, pictures[i], places[i].x, places[i].top);
    }
    return page;
}

}  // namespace village_art
