#pragma once
// The body shared by the catalogue fuzz targets: any bytes as the data asset "<asset>.json",
// loaded the way the game loads it (through the asset loader into its table); whatever is read
// must read back whole from the catalogue's own data-asset form.
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"

namespace fuzz {

// `Catalogue` is ItemsCollection or SpriteCollection; `load` fills `table` from the asset.
template <class Catalogue, class Table>
int catalogueInput(std::string_view bytes, const char* asset, void (*load)(), const Table& table) {
    quietLog();
    const auto root = freshFolder(asset);
    std::filesystem::create_directories(root / "data");
    writeBytes(root / "data" / (std::string(asset) + ".json"), bytes);
    ::setenv("BRAMBLEGUARD_ASSETS", root.c_str(), 1);
    load();

    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::exception&) {
        require(table.empty(), "an unparsable file loads nothing");
        return 0;
    }
    if (auto read = Catalogue::FromJson(doc)) {
        auto again = Catalogue::FromJson(read->ToJson());
        require(again.has_value(), "a catalogue's own form reads back");
        require(again->list.size() == read->list.size(), "every entry reads back");
        require(again->ToJson() == read->ToJson(), "the catalogue reads back the same");
    }
    return 0;
}

}  // namespace fuzz
