#pragma once
// The health bar of a village item hit in a raid: its fill is as wide as the health left, green
// from 80 %, yellow from 50 %, red below.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "village_overlays/OverlayQuad.h"

class BaseItemScript;

class BaseItemEnergyBarUIScript : public platform::Component {
public:
    static constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

    // --- set in the template -----------------------------------------------------------------------
    platform::Ref<platform::GameObject> ProgressContainer;
    platform::Ref<village_overlays::OverlayQuad> ProgressFiller;

    // --- state -------------------------------------------------------------------------------------
    platform::Ref<BaseItemScript> _baseItem;
    float _fillerFullLength = 0.0f;
    glm::vec2 _tempSize{0.0f};

    // The health left, 0 to 1 of the full health: the fill's width and colour.
    void SetProgress(float progress);

protected:
    void Awake() override;
};
