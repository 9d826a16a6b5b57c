#pragma once
// How a blow and a reward look: a hit is a white-hot flash with sparks of the missile's colour
// flying out and falling; a reward is a shower of gold coins tossed up and tumbling down in a
// warm glow. Both are particles that add light and fade, carried by a child "Glow" `size` / 2
// above the effect's object.
#include <glm/vec4.hpp>

namespace platform {
class GameObject;
}

namespace scenes::battle {

void dressHitSpark(platform::GameObject& root, const glm::vec4& colour, float size);
void dressRewardBurst(platform::GameObject& root, const glm::vec4& colour, float size);

}  // namespace scenes::battle
