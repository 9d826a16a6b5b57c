#pragma once
// The village's pictures by their path under assets/ ("village/buildings/tower.png"): each one
// has a painter that draws it at the size and sheet layout its manifest entry gives. Painters
// are pure functions of their entry, so the same entry gives the same pixels on every run.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Image.h"

namespace village_art {

// One line of a texture manifest (assets/data/VillageTextures.json, VillageArt.json, MenuArt.json).
struct Entry {
    std::string path;
    int width = 0;
    int height = 0;
    int columns = 1;
    int rows = 1;
};

using Painter = std::function<platform::gfx::Image(const Entry&)>;
using PainterTable = std::map<std::string, Painter>;

// Every painter of the tool.
const PainterTable& Painters();

// The entries of a manifest file; nothing, with the reason in `error`, when it cannot be read.
std::optional<std::vector<Entry>> ReadManifest(const std::string& file, std::string& error);
// The picture of an entry; nothing, with the reason in `error`, when no painter knows the path
// or the painter's picture does not have the entry's size.
std::optional<platform::gfx::Image> PaintEntry(const Entry& entry, std::string& error);

// The painters of each family, added to the table by Painters().
void AddBuildings(PainterTable& t);
void AddDefences(PainterTable& t);
void AddWalls(PainterTable& t);
void AddDecorations(PainterTable& t);
void AddGround(PainterTable& t);
void AddUnits(PainterTable& t);
void AddInterface(PainterTable& t);
void AddIcons(PainterTable& t);
void AddParticles(PainterTable& t);
void AddThumbs(PainterTable& t);
// The menu's key art (sky, land, castles, kings, flags, cloud) and its logo and button icons.
void AddMenuScenery(PainterTable& t);
void AddMenuLogo(PainterTable& t);

}  // namespace village_art
