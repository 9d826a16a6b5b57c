#pragma once
// How each spell looks when it strikes: glowing particles that add light and fade, never a solid
// shape over the fighters. The lightning strike is a column of sparks shooting up from a flash,
// the bombs are fireballs of flame and embers (the big one larger), the lightning storm crackles
// in bursts over a wide ring, and the death skull rises as a green ghostly skull in its smoke.
#include <glm/vec4.hpp>
#include <string>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

namespace scenes::battle {

// Dresses a spell's effect object (a child "Glow" `size` / 2 above it carries the effect).
void dressSpell(platform::GameObject& root, const std::string& spell, float size);

// Fades its object's drawing (its first mesh) from `colour` to nothing over `duration` seconds
// each time the object is shown.
class FadeOnShow final : public platform::Component {
public:
    float duration = 1.5f;
    glm::vec4 colour{1.0f};

protected:
    void OnEnable() override;
    void Update() override;

private:
    float age_ = 0.0f;
};

}  // namespace scenes::battle
