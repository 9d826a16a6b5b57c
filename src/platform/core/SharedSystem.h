#pragma once
// One engine system per runtime, shared by the components that need it (colliders share the
// physics world, agents the crowd, animators the animation pass). The first component to ask
// makes the system and registers it with its runtime; the system lives while any component
// still holds it and takes itself out of the runtime's frame when the last one lets go.
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Runtime.h"

namespace platform {

template <class T>
class SharedSystem {
public:
    // The system of this runtime, made and registered on first use.
    static std::shared_ptr<T> acquire(Runtime& runtime) {
        auto& list = registry();
        for (auto it = list.begin(); it != list.end();) {
            if (it->second.expired()) {
                it = list.erase(it);
                continue;
            }
            if (it->first == &runtime) return it->second.lock();
            ++it;
        }
        std::shared_ptr<T> made(new T(runtime), [](T* t) {
            t->runtime().removeSystem(t);
            delete t;
        });
        runtime.addSystem(made.get());
        list.emplace_back(&runtime, made);
        return made;
    }
    // The system of this runtime if one exists, else nullptr (queries that need no new system).
    static std::shared_ptr<T> existing(Runtime& runtime) {
        for (auto& [rt, weak] : registry()) {
            if (rt == &runtime) {
                if (auto s = weak.lock()) return s;
            }
        }
        return nullptr;
    }

private:
    static std::vector<std::pair<Runtime*, std::weak_ptr<T>>>& registry() {
        static std::vector<std::pair<Runtime*, std::weak_ptr<T>>> r;
        return r;
    }
};

}  // namespace platform
