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
    // One kind of pooled object, given by name: {.tag = "coins", .prefab = coin, .size = 4}.
    struct Pool {
        std::string tag;             // the tag its copies are filed under
        platform::PrefabRef prefab;  // the template copied; none files an empty queue
        int size = 0;                // the copies made
    };
    // The kinds made at Start.
    std::vector<Pool> pools;
    // The copies of each pool by its tag, first made first.
    std::map<std::string, std::deque<platform::Ref<platform::GameObject>>> copiesByTag;

protected:
    void Start() override;
};

}  // namespace battle
