// The menu's key art keeps the promises its layout relies on: each castle stands on the bottom
// of its picture with its flag pole's tip where the menu hangs the flag, its roofs wear its
// side's colour, and the logo's word sits whole inside its picture, gold within a dark edge.
#include <gtest/gtest.h>

#include <string>

#include "Art.h"
#include "platform/gfx/Image.h"

namespace {

using platform::gfx::Image;
using village_art::Entry;

Image paint(const std::string& path, int w, int h) {
    std::string error;
    auto image = village_art::PaintEntry(Entry{path, w, h, 1, 1}, error);
    EXPECT_TRUE(image.has_value()) << error;
    return image ? *image : Image(w, h);
}

// The pixel at column x, `top` rows below the picture's top.
glm::vec4 px(const Image& img, int x, int top) { return img.at(x, img.height - 1 - top); }

TEST(MenuArt, CastlesStandOnTheirBottomRowWithThePoleTipWhereTheFlagHangsAndRoofsOfTheirSide) {
    const struct {
        const char* path;
        bool red;
    } castles[] = {{"menu/castle_blue.png", false}, {"menu/castle_red.png", true}};
    for (const auto& c : castles) {
        SCOPED_TRACE(c.path);
        const Image img = paint(c.path, 640, 720);
        int standing = 0;
        for (int x = 0; x < img.width; ++x) standing += px(img, x, img.height - 12).a > 0.5f ? 1 : 0;
        EXPECT_GT(standing, img.width * 3 / 4) << "the walls reach the picture's bottom";
        // The menu hangs the flag at the pole's tip: half across, 3 % down.
        EXPECT_GT(px(img, img.width / 2, static_cast<int>(img.height * 0.03f)).a, 0.5f);
        EXPECT_LT(px(img, img.width / 5, 4).a, 0.1f) << "sky above the towers";
        // The middle tower's roof, under its peak.
        const glm::vec4 roof = px(img, img.width / 2 + 30, static_cast<int>(img.height * 0.22f));
        if (c.red) {
            EXPECT_GT(roof.r, roof.b + 0.3f);
        } else {
            EXPECT_GT(roof.b, roof.r + 0.3f);
        }
    }
}

TEST(MenuArt, TheLogosWordIsWholeGoldInsideADarkEdge) {
    const Image img = paint("menu/logo.png", 1600, 460);
    // Nothing touches the left and right edges: the word fits.
    for (int top = 0; top < img.height; ++top) {
        EXPECT_LT(px(img, 0, top).a, 0.1f) << top;
        EXPECT_LT(px(img, img.width - 1, top).a, 0.1f) << top;
    }
    // Across the letters' middle: gold fill and the dark edge around it, both plentiful.
    int gold = 0, dark = 0;
    for (int top = 300; top < 380; top += 8) {
        for (int x = 0; x < img.width; ++x) {
            const glm::vec4 c = px(img, x, top);
            if (c.a < 0.9f) continue;
            if (c.r > 0.8f && c.g > 0.45f && c.b < 0.5f) ++gold;
            if (c.r + c.g + c.b < 0.6f) ++dark;
        }
    }
    EXPECT_GT(gold, 2000) << "gold letters";
    EXPECT_GT(dark, 1000) << "their outline";
}

}  // namespace
