/*
 * Derives the texture offset from the running time, so no offset is stored between frames.
 */
#include "battle/humanMissileTail.h"

#include "platform/core/Time.h"

namespace battle {

void humanMissileTail::Update() {
    if (tail) tail->setTextureOffset("_MainTex", glm::vec2(platform::Time::time() * scrollSpeed, 0.0f));
}

}  // namespace battle
