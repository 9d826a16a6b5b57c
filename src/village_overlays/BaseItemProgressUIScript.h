#pragma once
// The build progress overlay of a village item: a bar that fills over the kind's buildTime and
// the whole seconds left above it (its shadow behind). It keeps its own clock from the moment it
// is made and takes itself away when the time is up.
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "village_overlays/OverlayQuad.h"
#include "village_overlays/WorldLabel.h"

class BaseItemScript;

class BaseItemProgressUIScript : public platform::Component {
public:
    // --- set in the template -----------------------------------------------------------------------
    platform::Ref<platform::GameObject> ProgressContainer;
    platform::Ref<village_overlays::WorldLabel> TimerLabel;
    platform::Ref<village_overlays::WorldLabel> TimerLabelShadow;
    platform::Ref<village_overlays::OverlayQuad> ProgressFiller;

    // --- state -------------------------------------------------------------------------------------
    platform::Ref<BaseItemScript> _baseItem;
    float _buildTime = 0.0f;
    // Game time when the overlay began.
    float _buildStartTime = 0.0f;
    // The filler's width in the template: the width of a full bar.
    float _fillerFullLength = 0.0f;
    glm::vec2 _tempSize{0.0f};

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Finish();
};
