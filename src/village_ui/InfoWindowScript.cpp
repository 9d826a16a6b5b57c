/*
 * Fills the window with facts about the item that is selected when the window starts. Start reads
 * the selection once, sets the title and the picture, then turns each pair from Rows into a copy
 * of the row template under InfoPanel. Rows needs only the item's catalogue data, so it works
 * without a window or a scene. A later change of selection does not alter what is shown.
 */
#include "village_ui/InfoWindowScript.h"

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Words.h"
#include "village/BaseItemScript.h"
#include "village/VillageCore.h"
#include "village_ui/WindowPictures.h"

namespace {

// Floats in their shortest general form: 20 as "20", 1.5 as "1.5".
std::string shortest(float value) { return fmt::format("{}", value); }

}  // namespace

void InfoItemCtrl::SetData(const std::string& property, const std::string& value) {
    if (Property) Property->setText(property);
    if (Value) Value->setText(value);
}

std::vector<std::pair<std::string, std::string>> InfoWindowScript::Rows(const ItemsCollection::ItemData& kind) {
    const ItemsCollection::Configuration& c = kind.configuration;
    std::vector<std::pair<std::string, std::string>> rows;
    auto whenPositive = [&rows](const char* property, float value) {
        // Zero and negative values give no row: a kind with speed 0 has no Speed line.
        if (value > 0.0f) rows.emplace_back(property, shortest(value));
    };
    if (!c.isCharacter) rows.emplace_back("Grid Size", fmt::format("{}x{}", kind.gridSize, kind.gridSize));
    // Build time has its row even at 0, as "0s"; the health row is unconditional too.
    rows.emplace_back("Build Time", shortest(c.buildTime) + "s");
    whenPositive("Speed", c.speed);
    whenPositive("Attack Range", c.attackRange);
    whenPositive("Defence Range", c.defenceRange);
    rows.emplace_back("Health Points", shortest(c.healthPoints));
    whenPositive("Hit Points", c.hitPoints);
    // The product is named only beside a rate above 0, so these two rows come together or not at
    // all.
    if (c.productionRate > 0.0f) {
        rows.emplace_back("Production Rate", shortest(c.productionRate));
        rows.emplace_back("Product", c.product);
    }
    return rows;
}

// The rows are made once the template has set the fields; without a village core the window
// stays empty.
void InfoWindowScript::Start() {
    const village::VillageCore* manager = villageCore();
    if (manager == nullptr) return;
    _baseItem = manager->selection().selected();
    const BaseItemScript* item = _baseItem.get();
    // With nothing selected, or an item without catalogue data, the window keeps what its template
    // holds.
    if (item == nullptr || item->itemData == nullptr) return;
    const ItemsCollection::ItemData& kind = *item->itemData;
    if (Title) Title->setText(platform::ui::spacedWords(kind.name));
    if (ThumbImage) ThumbImage->sprite = village_ui::pictures::use(kind.thumb);
    if (!InfoItem || !InfoPanel) return;
    for (const auto& [property, value] : Rows(kind)) {
        platform::GameObject* row = scene().instantiate(InfoItem, &InfoPanel->transform());
        if (row == nullptr) continue;
        row->setActive(true);
        if (auto* ctrl = row->getComponent<InfoItemCtrl>()) ctrl->SetData(property, value);
    }
}
