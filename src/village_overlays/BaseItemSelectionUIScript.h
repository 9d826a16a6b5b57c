#pragma once
// The selection overlay of a village item: four arrows around its footprint, its name and
// "Level 1" above the top arrow (each label drawn twice, its shadow behind), and the placement
// grid over the footprint, shown while the item is dragged: green where it may stand, red where
// it may not.
#include <string>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "village_overlays/OverlayQuad.h"
#include "village_overlays/WorldLabel.h"

class BaseItemScript;

class BaseItemSelectionUIScript : public platform::Component {
public:
    // The grid's colours as the item asks for them.
    static constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

    // --- set in the template -----------------------------------------------------------------------
    platform::Ref<platform::GameObject> ArrowRight;
    platform::Ref<platform::GameObject> ArrowLeft;
    platform::Ref<platform::GameObject> ArrowTop;
    platform::Ref<platform::GameObject> ArrowBottom;
    platform::Ref<platform::GameObject> ItemInfoContainer;
    platform::Ref<village_overlays::WorldLabel> NameLabel;
    platform::Ref<village_overlays::WorldLabel> NameLabelShadow;
    platform::Ref<village_overlays::WorldLabel> LevelLabel;
    platform::Ref<village_overlays::WorldLabel> LevelLabelShadow;
    platform::Ref<village_overlays::OverlayQuad> Grid;
    // The two grid pictures (asset paths).
    std::string GridGreen;
    std::string GridRed;

    // Shows or hides the placement grid.
    void ShowGrid(bool isTrue);
    // Green (0, 1, 0, 1) shows GridGreen, red (1, 0, 0, 1) GridRed; any other colour changes nothing.
    void SetGridColor(glm::vec4 color);
    // The grid picture shown now.
    const std::string& gridPicture() const;

protected:
    // Sizes the overlay to its item and fills the labels, before the overlay's first frame.
    void Awake() override;

private:
    platform::Ref<BaseItemScript> _baseItem;
};
