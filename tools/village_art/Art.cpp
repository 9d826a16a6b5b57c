/*
 * Joins picture paths to the painters that draw them. ReadManifest turns a manifest into
 * size-checked entries, and PaintEntry looks an entry's path up in the shared table and runs its
 * painter. Both report failure as an empty optional with the reason in `error`, which they leave
 * untouched on success.
 */
#include "Art.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace village_art {

const PainterTable& Painters() {
    // Built on the first call and shared afterwards. An Add function must not call Painters()
    // while it runs, since that would re-enter this initialisation; a painter may, once the table
    // exists.
    static const PainterTable table = [] {
        PainterTable t;
        AddBuildings(t);
        AddDefences(t);
        AddWalls(t);
        AddDecorations(t);
        AddGround(t);
        AddUnits(t);
        AddInterface(t);
        AddIcons(t);
        AddParticles(t);
        AddThumbs(t);
        AddMenuScenery(t);
        AddMenuLogo(t);
        return t;
    }();
    return table;
}

std::optional<std::vector<Entry>> ReadManifest(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open the manifest " + file;
        return std::nullopt;
    }
    // With exceptions off, a syntax error gives a discarded value, tested next.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("textures") || !doc["textures"].is_array()) {
        error = file + " is not a texture manifest (an object with a \"textures\" list)";
        return std::nullopt;
    }
    std::vector<Entry> out;
    for (const auto& t : doc["textures"]) {
        Entry e;
        if (!t.is_object() || !t.contains("path") || !t["path"].is_string()) {
            error = file + " has a texture without a path";
            return std::nullopt;
        }
        e.path = t["path"].get<std::string>();
        // A missing or non-integer value takes the fallback: no width becomes 0 and is refused
        // below, no columns means 1.
        auto number = [&](const char* key, int fallback) {
            return t.contains(key) && t[key].is_number_integer() ? t[key].get<int>() : fallback;
        };
        e.width = number("width", 0);
        e.height = number("height", 0);
        e.columns = number("columns", 1);
        e.rows = number("rows", 1);
        // Counts are tested before the remainders, so nothing divides by zero. Width 256 in 4
        // columns gives 64-pixel cells; 250 leaves 2 over and fails the whole manifest.
        if (e.width < 1 || e.height < 1 || e.width > 4096 || e.height > 4096 || e.columns < 1 || e.rows < 1 ||
            e.width % e.columns != 0 || e.height % e.rows != 0) {
            error = file + " gives " + e.path + " a size or sheet layout that cannot be painted";
            return std::nullopt;
        }
        out.push_back(e);
    }
    return out;
}

std::optional<platform::gfx::Image> PaintEntry(const Entry& entry, std::string& error) {
    const auto& table = Painters();
    auto it = table.find(entry.path);
    if (it == table.end()) {
        error = "no painter draws " + entry.path;
        return std::nullopt;
    }
    platform::gfx::Image image = it->second(entry);
    // A 64x64 canvas made under a ScopedZoom of 2 resolves to 128x128 and would be refused here.
    if (image.width != entry.width || image.height != entry.height) {
        error = "the painter of " + entry.path + " drew " + std::to_string(image.width) + "x" +
                std::to_string(image.height) + " instead of " + std::to_string(entry.width) + "x" +
                std::to_string(entry.height);
        return std::nullopt;
    }
    return image;
}

}  // namespace village_art
