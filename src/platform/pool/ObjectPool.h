#pragma once
// A pool of ready-made copies of an object template, so effects and missiles are shown and hidden
// instead of being made and destroyed on every use.
//
//   auto pool = ObjectPool::Create(scene, {.prefab = missileTemplate, .name = "magicMissile", .size = 1,
//                                          .willGrow = false});
//   if (GameObject* m = pool->GetNextObject(shootPoint, rotation)) { ... }
//   pool->Return(m);        // hides it again
//   pool->DestroyPool();    // destroys every copy
//
// The copies live under a holder object named after the pool. A copy is idle while its object is
// inactive; GetNextObject takes the first idle copy in list order, places it at the given world
// position and rotation and shows it. A copy is made hidden and wakes (Awake, OnEnable) when it is
// first shown. Copies destroyed by someone else drop out of the list. The copies belong to the
// scene: they stay until DestroyPool or the end of the scene, even when the pool object is gone.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

namespace platform {

class GameObject;
class Scene;

class ObjectPool {
public:
    // What a pool holds and how it behaves, given by name at the call:
    // {.prefab = spark, .name = "sparks", .size = 3, .willGrow = false}.
    struct Settings {
        PrefabRef prefab;      // the template copied; none makes an empty pool that never gives objects (logged)
        std::string name;      // the holder object's name, by which a shared pool is found
        int size = 0;          // the copies made; below 0 counts as 0
        bool willGrow = true;  // an empty pool makes another copy on request
        bool preload = true;   // the copies are made at once, else at the first request
        bool shared = false;   // asking again for a shared pool of a name that still exists in this
                               // scene returns that pool
    };

    // Makes a pool after its settings.
    static std::shared_ptr<ObjectPool> Create(Scene& scene, Settings settings);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The first idle copy, placed and shown; a new copy when none is idle and the pool may grow;
    // otherwise nullptr (nothing is shown).
    GameObject* GetNextObject(const glm::vec3& position, const glm::quat& rotation);
    // Hides a copy of this pool again (other objects are ignored).
    void Return(GameObject* object);
    // Hides every copy.
    void ReturnAll();
    // Destroys every copy and the holder; the pool then gives nothing.
    void DestroyPool();

    // The pool's copies in the order they were made (live ones; shown or hidden).
    std::vector<GameObject*> objects() const;
    // Copy number i in that order, or nullptr.
    GameObject* at(size_t index) const;
    size_t count() const;
    size_t idleCount() const;

    const std::string& name() const { return name_; }
    bool willGrow() const { return willGrow_; }
    bool shared() const { return shared_; }
    bool destroyed() const { return destroyed_; }
    // The hidden holder the copies live under.
    GameObject* holder() const;

private:
    ObjectPool(Scene& scene, PrefabRef prefab, std::string name, int size, bool willGrow, bool shared);
    void fill();
    GameObject* makeCopy();
    void prune() const;

    Scene& scene_;
    PrefabRef prefab_;
    std::string name_;
    int size_ = 0;
    bool willGrow_ = true;
    bool shared_ = false;
    bool filled_ = false;
    bool destroyed_ = false;
    Ref<GameObject> holder_;
    mutable std::vector<Ref<GameObject>> objects_;
};

}  // namespace platform
