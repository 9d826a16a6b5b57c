/*
 * Fits the selection overlay to its owning item and switches the placement grid. Awake does the
 * work that depends on the item and leaves the grid hidden; after that ShowGrid controls
 * visibility and SetGridColor controls the picture, neither touching the other. Labels and a grid
 * that the template leaves unset are skipped.
 */
#include "village_overlays/BaseItemSelectionUIScript.h"

#include "platform/ui/Words.h"
#include "village/BaseItemScript.h"
#include "village_overlays/OverlayParts.h"
#include "village_overlays/OverlayShapes.h"

namespace {

// The plain grids while the grid pictures are missing: see-through, so the ground shows, and the
// refused one crossed out.
constexpr glm::vec4 kPlainGreen{0.25f, 0.95f, 0.3f, 0.45f};
constexpr glm::vec4 kPlainRed{1.0f, 0.2f, 0.15f, 0.5f};
constexpr glm::vec4 kPlainCross{0.45f, 0.0f, 0.0f, 0.9f};
constexpr const char* kLevelText = "Level 1";

}  // namespace

void BaseItemSelectionUIScript::Awake() {
    BaseItemScript* item = village_overlays::OwningItem(*this);
    _baseItem = item;
    if (!item) return;
    const float s = village_overlays::ItemScale(*item);
    for (const auto* part : {&ArrowRight, &ArrowLeft, &ArrowTop, &ArrowBottom, &ItemInfoContainer}) {
        village_overlays::DivideScale(part->get(), s);
    }
    for (const auto* label : {&NameLabel, &NameLabelShadow}) {
        if (*label) (*label)->SetText(platform::ui::spacedWords(item->kindName()));
    }
    for (const auto* label : {&LevelLabel, &LevelLabelShadow}) {
        if (*label) (*label)->SetText(kLevelText);
    }
    if (village_overlays::OverlayQuad* grid = Grid.get()) {
        village_overlays::DivideScale(&grid->gameObject(), s);
        // Size and tile count share one value, which keeps a tile one unit long: a 3 by 3 cover
        // gets 3 tiles each way.
        const glm::vec2 cover(s, item->GetSize().z);
        grid->SetSize(cover);
        grid->SetTiles(cover);
    }
    ShowGrid(false);
}

void BaseItemSelectionUIScript::ShowGrid(bool isTrue) {
    if (Grid) Grid->gameObject().setActive(isTrue);
}

void BaseItemSelectionUIScript::SetGridColor(glm::vec4 color) {
    if (!Grid) return;
    // The comparison is exact, so pass the class constants; a computed colour that is slightly off
    // matches neither branch.
    if (color == kGreen)
        Grid->SetPicture(GridGreen, kPlainGreen);
    else if (color == kRed)
        Grid->SetPicture(GridRed, glm::vec4(1.0f), village_overlays::shapes::Crossed(kPlainRed, kPlainCross));
}

const std::string& BaseItemSelectionUIScript::gridPicture() const {
    // A static gives the returned reference something that outlives the call when there is no
    // grid.
    static const std::string none;
    return Grid ? Grid->picture : none;
}
