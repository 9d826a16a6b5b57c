#pragma once
// Object templates: named factories that build an object tree. A copy made from a template is
// named after it with "(Clone)" appended ("HumanWarrior(Clone)"), as the game's logic expects.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class GameObject;

struct Prefab {
    // The template's name; copies are called name + "(Clone)".
    std::string name;
    // Adds the components and children of one copy to its freshly made root object.
    std::function<void(GameObject& root)> build;
};

// Templates are shared: scenes hand them to components, which keep them in fields.
using PrefabRef = std::shared_ptr<const Prefab>;

inline PrefabRef makePrefab(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Prefab>(Prefab{std::move(name), std::move(build)});
}

}  // namespace platform
