#pragma once
// Makes, when its scene starts, a number of hidden copies of each of its templates and files them
// under a tag, first in first out. Nothing in the battle takes objects from it.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

namespace battle {

class ObjectPooler final : public platform::Component {
public:
    // One kind of pooled object.
    struct Pool {
        std::string tag;
        platform::PrefabRef prefab;
        int size = 0;
    };
    std::vector<Pool> pools;
    // The copies of each pool by its tag.
    std::map<std::string, std::deque<platform::Ref<platform::GameObject>>> pooDictionary;

protected:
    void Start() override;
};

}  // namespace battle
