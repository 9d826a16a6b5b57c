#pragma once
// The enabled components of one kind (cameras, lights, meshes, sprites, particles, overlays), of
// every runtime, in the order they were made. A component joins its kind's list when it is
// enabled and leaves it when it is disabled or destroyed, so the scene view reads the lists each
// frame instead of looking through every object of the scene.
#include <algorithm>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

class Runtime;

namespace registry {
// The next number in the order components of a listed kind are made (shared by every kind).
unsigned long long nextOrder();
}  // namespace registry

// A component of kind T that keeps itself in T's list while enabled (T derives from it).
template <class T>
class Registered : public Component {
public:
    Registered() : order_(registry::nextOrder()) {}
    ~Registered() override { unlist(); }

    // The enabled components of kind T in `runtime`'s scene, in the order they were made, left
    // out those whose object is to be destroyed at the end of this frame.
    static void collect(const Runtime& runtime, std::vector<T*>& out) {
        out.clear();
        for (const Entry& e : list()) {
            if (e.runtime == &runtime && !e.member->gameObject().destroyRequested()) out.push_back(e.member);
        }
    }
    // Calls `visit` on each enabled component of kind T in `runtime`'s scene, in the order they
    // were made.
    template <class Visit>
    static void visit(const Runtime& runtime, Visit visit) {
        for (const Entry& e : list()) {
            if (e.runtime == &runtime) visit(*e.member);
        }
    }

protected:
    // Derived kinds that have their own OnEnable or OnDisable call these first.
    void OnEnable() override {
        unlist();
        runtime_ = &scene().runtime();
        auto& l = list();
        const auto at = std::upper_bound(l.begin(), l.end(), order_,
                                         [](unsigned long long order, const Entry& e) { return order < e.order; });
        l.insert(at, Entry{order_, runtime_, static_cast<T*>(this)});
    }
    void OnDisable() override { unlist(); }

private:
    struct Entry {
        unsigned long long order;
        const Runtime* runtime;
        T* member;
    };
    // Never destroyed, so a component that outlives the other statics still leaves it safely.
    static std::vector<Entry>& list() {
        static auto* entries = new std::vector<Entry>();
        return *entries;
    }
    void unlist() {
        if (!runtime_) return;
        auto& l = list();
        const auto at = std::lower_bound(l.begin(), l.end(), order_,
                                         [](const Entry& e, unsigned long long order) { return e.order < order; });
        if (at != l.end() && at->order == order_) l.erase(at);
        runtime_ = nullptr;
    }

    unsigned long long order_;          // when it was made, among every listed component of the run
    const Runtime* runtime_ = nullptr;  // the runtime whose scene it is enabled in, while listed
};

}  // namespace platform
