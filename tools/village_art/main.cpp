// The village's art generator: paints every picture listed in the texture manifests
// (VillageTextures.json, VillageArt.json, MenuArt.json in the given data folder) into the given assets folder,
// at the size and sheet layout each entry gives. Nothing is random but from fixed seeds, so every
// run writes the same files.
//
//   bramble_village_art DATA_DIR OUT_DIR [--contact FILE [--only TEXT] [--zoom N]]
//
// --contact also writes one page with every picture on it (only those whose path holds TEXT,
// magnified N times, with the two options).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Art.h"
#include "ContactSheet.h"
#include "ImageOps.h"

int main(int argc, char** argv) {
    std::string contact, only;
    int zoom = 1;
    bool usage = argc < 3;
    for (int i = 3; i < argc && !usage; i += 2) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            usage = true;
        } else if (option == "--contact") {
            contact = argv[i + 1];
        } else if (option == "--only") {
            only = argv[i + 1];
        } else if (option == "--zoom") {
            zoom = std::max(1, std::min(8, std::atoi(argv[i + 1])));
        } else {
            usage = true;
        }
    }
    if (usage) {
        std::fprintf(stderr, "usage: %s DATA_DIR OUT_DIR [--contact FILE [--only TEXT] [--zoom N]]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path data = argv[1], out = argv[2];
    std::vector<village_art::Entry> entries;
    for (const char* name : {"VillageTextures.json", "VillageArt.json", "MenuArt.json"}) {
        std::string error;
        auto list = village_art::ReadManifest((data / name).string(), error);
        if (!list) {
            std::fprintf(stderr, "village art: %s\n", error.c_str());
            return 1;
        }
        entries.insert(entries.end(), list->begin(), list->end());
    }
    std::vector<platform::gfx::Image> pictures;
    int failures = 0;
    for (const auto& e : entries) {
        std::string error;
        auto image = village_art::PaintEntry(e, error);
        if (!image) {
            std::fprintf(stderr, "village art: %s\n", error.c_str());
            ++failures;
            continue;
        }
        const std::filesystem::path file = out / e.path;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (!image->savePng(file.string())) {
            std::fprintf(stderr, "village art: cannot write %s\n", file.string().c_str());
            ++failures;
            continue;
        }
        if (e.path.find(only) != std::string::npos) pictures.push_back(std::move(*image));
    }
    if (!contact.empty() &&
        !village_art::magnify(village_art::contactSheet(pictures, 2048 / zoom), zoom).savePng(contact)) {
        std::fprintf(stderr, "village art: cannot write the contact sheet %s\n", contact.c_str());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
