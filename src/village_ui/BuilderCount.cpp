#include "village_ui/BuilderCount.h"

#include <string>

#include "platform/ui/Graphic.h"
#include "village/BaseItemScript.h"
#include "village/VillageCore.h"

namespace village_ui {

// The same builders the village core hands out: the first companion of each hut. (Read straight
// from the table, in any order: the overlay counts every frame.)
BuilderCount CountBuilders(const village::VillageCore& manager) {
    BuilderCount count;
    for (const auto& [id, ref] : manager.items().instances()) {
        const BaseItemScript* item = ref.get();
        if (!item || item->kindName() != "BuilderHut" || item->connectedItems.empty()) continue;
        const BaseItemScript* builder = item->connectedItems.front().get();
        if (builder == nullptr) continue;
        ++count.total;
        if (!builder->buildingItem) ++count.free;
    }
    return count;
}

void ShowBuilders(platform::ui::Text* label, const village::VillageCore* core) {
    const village::VillageCore* manager = core;
    if (!manager || !label) return;
    const BuilderCount builders = CountBuilders(*manager);
    std::string text = std::to_string(builders.free) + "/" + std::to_string(builders.total);
    if (label->text() != text) label->setText(std::move(text));
}

}  // namespace village_ui
