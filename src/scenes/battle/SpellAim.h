#pragma once
// The aim of an armed spell: while the player holds a paid spell ready to cast, a ring lies on the
// battlefield's ground under the finger (or the mouse pointer), in the spell's colour, so the
// player sees where it will strike before letting go.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/render/ScreenOverlay.h"

namespace battle {
class MagicSpell;
}

namespace scenes::battle {

// The spell the player has armed (selected, paid and waiting for the tap that casts it), or ""
// when none is. The battle's screen may show it too.
std::string armedSpell(const ::battle::MagicSpell& caster);
// The point of the battlefield's ground under a screen point (bottom-left origin), seen through
// `camera`, or none off the field.
std::optional<glm::vec3> groundUnder(const platform::Camera& camera, glm::vec2 screenPoint);
// The colour a spell's aim and effect are drawn in.
glm::vec4 spellColour(const std::string& spell);

class SpellAim final : public platform::ScreenOverlay {
public:
    // The caster whose armed spell is aimed.
    platform::Ref<::battle::MagicSpell> caster;
    // The ring's radius on the ground, world units.
    float radius = 4.0f;

    void paintOverlay(platform::gfx::Painter2D& painter, const platform::Camera& camera) override;
};

}  // namespace scenes::battle
