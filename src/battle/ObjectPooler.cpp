/*
 * Builds the full stock of inactive copies at Start, one queue per pool.
 */
#include "battle/ObjectPooler.h"

#include "platform/core/Engine.h"

namespace battle {

void ObjectPooler::Start() {
    for (const Pool& pool : pools) {
        std::deque<platform::Ref<platform::GameObject>> queue;
        for (int i = 0; i < pool.size && pool.prefab; ++i) {
            if (platform::GameObject* copy = scene().instantiate(pool.prefab)) {
                copy->setActive(false);
                queue.emplace_back(copy);
            }
        }
        // Assignment replaces, so when two pools share a tag only the later queue stays.
        copiesByTag[pool.tag] = std::move(queue);
    }
}

}  // namespace battle
