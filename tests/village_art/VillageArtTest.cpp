// The village's generated art: every manifest entry is in the build's assets at its size and
// equals a fresh painting (the tool paints the same pixels on every run), sheets have every tile
// drawn, walls show their joints, items stand on their footprint, and the ground, grid and
// particle pictures keep the promises the drawing code relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Art.h"
#include "platform/gfx/Image.h"

namespace {

using platform::gfx::Image;
using village_art::Entry;

std::vector<Entry> allEntries() {
    std::vector<Entry> out;
    for (const char* name : {"VillageTextures.json", "VillageArt.json", "MenuArt.json"}) {
        std::string error;
        auto list = village_art::ReadManifest(std::string(BRAMBLEGUARD_ASSET_DIR) + "/data/" + name, error);
        EXPECT_TRUE(list.has_value()) << error;
        if (list) out.insert(out.end(), list->begin(), list->end());
    }
    return out;
}

Image paint(const Entry& e) {
    std::string error;
    auto image = village_art::PaintEntry(e, error);
    EXPECT_TRUE(image.has_value()) << error;
    return image ? *image : Image();
}

// The picture the build made for an entry (the first test shows it equals a painting).
Image built(const Entry& e) {
    auto image = Image::load(std::string(BRAMBLEGUARD_BUILD_ASSET_DIR) + "/" + e.path);
    EXPECT_TRUE(image.has_value()) << e.path << " was not built";
    return image ? *image : Image(e.width, e.height);
}

// The pixel at column x, `top` rows below the picture's top.
glm::vec4 px(const Image& img, int x, int top) { return img.at(x, img.height - 1 - top); }
float luminance(const glm::vec4& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

int opaqueIn(const Image& img, int x0, int top0, int w, int h, float alpha = 0.5f) {
    int n = 0;
    for (int y = top0; y < top0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) n += px(img, x, y).a >= alpha ? 1 : 0;
    }
    return n;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

const Entry* find(const std::vector<Entry>& entries, const std::string& path) {
    for (const auto& e : entries) {
        if (e.path == path) return &e;
    }
    return nullptr;
}

TEST(VillageArt, EveryManifestEntryIsBuiltAtItsSizeAndEqualsAFreshPainting) {
    const auto entries = allEntries();
    ASSERT_GT(entries.size(), 130u);
    for (const auto& e : entries) {
        const std::string file = std::string(BRAMBLEGUARD_BUILD_ASSET_DIR) + "/" + e.path;
        auto built = Image::load(file);
        ASSERT_TRUE(built.has_value()) << file << " was not built";
        EXPECT_EQ(built->width, e.width) << e.path;
        EXPECT_EQ(built->height, e.height) << e.path;
        const Image fresh = paint(e);
        EXPECT_TRUE(built->pixels == fresh.pixels) << e.path << " differs from a second painting";
        EXPECT_GT(opaqueIn(fresh, 0, 0, fresh.width, fresh.height, 0.1f), fresh.width * fresh.height / 50)
            << e.path << " is empty";
    }
}

// Every tile of every sheet holds a drawing, and an animation's frames are not copies of each other.
TEST(VillageArt, EveryTileOfASheetIsDrawnAndFramesDiffer) {
    int sheets = 0;
    for (const auto& e : allEntries()) {
        if (e.columns * e.rows < 2) continue;
        ++sheets;
        const Image img = built(e);
        const int tw = e.width / e.columns, th = e.height / e.rows;
        std::vector<std::vector<uint8_t>> tiles;
        for (int i = 0; i < e.columns * e.rows; ++i) {
            const int x0 = (i % e.columns) * tw, top = (i / e.columns) * th;
            EXPECT_GT(opaqueIn(img, x0, top, tw, th), tw * th / 40) << e.path << " tile " << i;
            std::vector<uint8_t> bytes;
            for (int y = top; y < top + th; ++y) {
                for (int x = x0; x < x0 + tw; ++x) {
                    const glm::vec4 c = px(img, x, y);
                    for (float v : {c.r, c.g, c.b, c.a}) bytes.push_back(static_cast<uint8_t>(v * 255.0f));
                }
            }
            for (size_t j = 0; j < tiles.size(); ++j)
                EXPECT_NE(tiles[j], bytes) << e.path << " tiles " << j << " and " << i;
            tiles.push_back(std::move(bytes));
        }
    }
    EXPECT_GE(sheets, 36);  // walk and attack of three units in five facings, the tower's attack, the wall
}

// Tile n of the wall joins toward +x (the top right) when bit 1 is set and toward +z (the top
// left) when bit 2 is; the post in the middle leaves the outer quarters free.
TEST(VillageArt, WallTilesShowTheirJointsOnTheirSide) {
    const auto entries = allEntries();
    const Entry* wall = find(entries, "village/buildings/wall_sheet.png");
    ASSERT_NE(wall, nullptr);
    const Image img = paint(*wall);
    const int tw = wall->width / wall->columns;
    for (int frame = 0; frame < 4; ++frame) {
        const int x0 = frame * tw;
        const int left = opaqueIn(img, x0 + 3, 0, tw / 8, img.height);
        const int right = opaqueIn(img, x0 + tw - 3 - tw / 8, 0, tw / 8, img.height);
        EXPECT_EQ(left > 0, (frame & 2) != 0) << "frame " << frame << " left " << left;
        EXPECT_EQ(right > 0, (frame & 1) != 0) << "frame " << frame << " right " << right;
    }
}

// Pictures drawn in the view sit on their footprint's diamond at the bottom of the texture: the
// corners outside the diamond stay clear, and buildings reach down to the diamond's lower half.
TEST(VillageArt, ItemPicturesStandOnTheirFootprint) {
    int buildings = 0;
    for (const auto& e : allEntries()) {
        const bool inView = startsWith(e.path, "village/buildings/") || startsWith(e.path, "village/decorations/") ||
                            startsWith(e.path, "village/units/") || startsWith(e.path, "village/ground/patch") ||
                            startsWith(e.path, "village/ground/rubble");
        if (!inView) continue;
        const Image img = built(e);
        const int tw = e.width / e.columns, th = e.height / e.rows;
        for (int i = 0; i < e.columns * e.rows; ++i) {
            const int x0 = (i % e.columns) * tw, top = (i / e.columns) * th;
            const int corner = std::max(2, tw / 10);
            EXPECT_EQ(opaqueIn(img, x0, top + th - corner, corner, corner, 0.05f), 0) << e.path << " bottom left";
            EXPECT_EQ(opaqueIn(img, x0 + tw - corner, top + th - corner, corner, corner, 0.05f), 0)
                << e.path << " bottom right";
        }
        const bool building = startsWith(e.path, "village/buildings/") &&
                              e.path.find("tower_top") == std::string::npos && e.path.find("wall") == std::string::npos;
        if (building) {
            ++buildings;
            // The diamond is tw / 2 high; its lower half is the bottom tw / 4 rows.
            EXPECT_GT(opaqueIn(img, tw / 2 - 8, th - tw / 4, 16, tw / 4 - 2), 0) << e.path << " floats above its cells";
        }
    }
    EXPECT_GE(buildings, 14);
}

// The placement grid's cells tell free from blocked by pattern too: the free cell's inside is
// even, the blocked one's is striped.
TEST(VillageArt, BlockedGridCellIsHatchedAndFreeCellIsPlain) {
    const auto entries = allEntries();
    auto spread = [](const Image& img) {
        float lo = 1.0f, hi = 0.0f;
        for (int y = 8; y < img.height - 8; ++y) {
            for (int x = 8; x < img.width - 8; ++x) {
                const glm::vec4 c = px(img, x, y);
                const float v = luminance(c) * c.a;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
        return hi - lo;
    };
    const Image green = paint(*find(entries, "village/ui/grid_green.png"));
    const Image red = paint(*find(entries, "village/ui/grid_red.png"));
    EXPECT_LT(spread(green), 0.02f);
    EXPECT_GT(spread(red), 0.05f);
}

// Textures laid over the ground repeat without a visible seam: the step across the wrap is no
// bigger than the steps inside.
TEST(VillageArt, GroundTexturesJoinAtTheirRepeatingEdges) {
    const auto entries = allEntries();
    struct Case {
        const char* path;
        bool vertical;
    };
    for (const Case& c : {Case{"village/ground/grass.png", true}, Case{"village/ground/grid_cell.png", true},
                          Case{"village/ground/border.png", false}}) {
        const Image img = paint(*find(entries, c.path));
        auto step = [&](int xa, int ya, int xb, int yb) {
            const glm::vec4 d = px(img, xa, ya) - px(img, xb, yb);
            return std::abs(d.r) + std::abs(d.g) + std::abs(d.b) + std::abs(d.a);
        };
        float seam = 0.0f, inside = 0.0f;
        for (int y = 0; y < img.height; ++y) {
            seam += step(img.width - 1, y, 0, y);
            inside += step(img.width / 2 - 1, y, img.width / 2, y);
        }
        EXPECT_LE(seam, inside * 2.0f + 1.0f) << c.path << " across";
        if (c.vertical) {
            seam = inside = 0.0f;
            for (int x = 0; x < img.width; ++x) {
                seam += step(x, img.height - 1, x, 0);
                inside += step(x, img.height / 2 - 1, x, img.height / 2);
            }
            EXPECT_LE(seam, inside * 2.0f + 1.0f) << c.path << " down";
        }
    }
}

// Particles are light, so tinting gives them their colour, and fade out before the edge.
TEST(VillageArt, ParticlesAreLightAndSoftEdged) {
    int particles = 0;
    for (const auto& e : allEntries()) {
        if (!startsWith(e.path, "village/particles/")) continue;
        ++particles;
        const Image img = paint(e);
        float light = 0.0f, weight = 0.0f, edge = 0.0f;
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x) {
                const glm::vec4 c = px(img, x, y);
                light += luminance(c) * c.a;
                weight += c.a;
                if (x == 0 || y == 0 || x == img.width - 1 || y == img.height - 1) edge = std::max(edge, c.a);
            }
        }
        ASSERT_GT(weight, 0.0f) << e.path;
        EXPECT_GT(light / weight, 0.75f) << e.path;
        EXPECT_LT(edge, 0.05f) << e.path;
    }
    EXPECT_EQ(particles, 5);
}

TEST(VillageArt, BrokenManifestsAndUnknownPathsAreRefusedWithAReason) {
    const auto dir = std::filesystem::temp_directory_path() / "village_art_test";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* text;
        const char* reason;
    };
    for (const Case& c :
         {Case{"{not json", "is not a texture manifest"}, Case{R"({"textures": [{"width": 4}]})", "without a path"},
          Case{R"({"textures": [{"path": "a.png", "width": 10, "height": 10, "columns": 3}]})", "cannot be painted"}}) {
        const auto file = dir / "manifest.json";
        std::ofstream(file) << c.text;
        std::string error;
        EXPECT_FALSE(village_art::ReadManifest(file.string(), error).has_value()) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(village_art::ReadManifest((dir / "missing.json").string(), error).has_value());
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    EXPECT_FALSE(village_art::PaintEntry({"village/nothing.png", 8, 8, 1, 1}, error).has_value());
    EXPECT_NE(error.find("no painter"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
