#pragma once
// How many of the village's builders are at rest, out of all of them (one a builder hut): what
// the overlay shows and what decides whether the shop can build now.
namespace village {
class VillageCore;
}
namespace platform::ui {
class Text;
}

namespace village_ui {

struct BuilderCount {
    int free = 0;
    int total = 0;
};

BuilderCount CountBuilders(const village::VillageCore& manager);
// Writes "free/all" into a label from a village's builders (nothing without a village).
void ShowBuilders(platform::ui::Text* label, const village::VillageCore* core);

}  // namespace village_ui
