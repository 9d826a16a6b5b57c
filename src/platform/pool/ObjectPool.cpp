/*
 * Keeps a list of hidden copies under one holder object and lends them out by switching them
 * active, so being inactive is the only mark of a free copy. Create finds or builds a pool, fill
 * makes the first copies once, and GetNextObject searches the list and falls back to makeCopy when
 * growth is allowed. Return and ReturnAll only switch copies off. The list holds Refs, so the
 * reading methods prune dead entries before they count or index.
 */
#include "platform/pool/ObjectPool.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

// The weak pointer lets a shared pool die with its last user. The scene pointer is only compared,
// never followed.
struct SharedEntry {
    const Scene* scene;
    std::string name;
    std::weak_ptr<ObjectPool> pool;
};

std::vector<SharedEntry>& sharedPools() {
    static std::vector<SharedEntry> pools;
    return pools;
}

}  // namespace

std::shared_ptr<ObjectPool> ObjectPool::Create(Scene& scene, Settings settings) {
    auto& registry = sharedPools();
    // Dead, destroyed and holderless pools go first, so the search below can only return a usable
    // one.
    registry.erase(std::remove_if(registry.begin(), registry.end(),
                                  [](const SharedEntry& e) {
                                      auto p = e.pool.lock();
                                      return !p || p->destroyed() || !p->holder();
                                  }),
                   registry.end());
    if (settings.shared) {
        for (const SharedEntry& e : registry) {
            // Only scene and name are compared: a found pool keeps its own template, size and
            // growth, whatever this call asked for.
            if (e.scene == &scene && e.name == settings.name) return e.pool.lock();
        }
    }
    // The constructor is private, so make_shared cannot be used here. The name is copied, not
    // moved, because the registry entry below needs it too.
    std::shared_ptr<ObjectPool> pool(new ObjectPool(scene, std::move(settings.prefab), settings.name, settings.size,
                                                    settings.willGrow, settings.shared));
    if (settings.preload) pool->fill();
    if (settings.shared) registry.push_back({&scene, settings.name, pool});
    return pool;
}

ObjectPool::ObjectPool(Scene& scene, PrefabRef prefab, std::string name, int size, bool willGrow, bool shared)
    : scene_(scene),
      prefab_(std::move(prefab)),
      name_(std::move(name)),
      size_(std::max(0, size)),
      willGrow_(willGrow),
      shared_(shared) {
    // Tests the member, since the parameter has already been moved from.
    if (!prefab_) log("ObjectPool '" + name_ + "' has no object template; it gives no objects");
    holder_ = &scene_.createObject(name_);
}

ObjectPool::~ObjectPool() = default;

GameObject* ObjectPool::holder() const { return holder_.get(); }

void ObjectPool::fill() {
    if (filled_) return;
    // Set before the loop, so the first batch is tried only once, even when it stops early.
    filled_ = true;
    for (int i = 0; i < size_; ++i) {
        if (!makeCopy()) break;
    }
}

GameObject* ObjectPool::makeCopy() {
    GameObject* h = holder_.get();
    if (!prefab_ || !h || destroyed_) return nullptr;
    GameObject* copy = nullptr;
    {
        // Hidden before the build ends, so the copy wakes only when it is first shown.
        Scene::BuildScope build(scene_);
        copy = scene_.instantiate(prefab_, &h->transform());
        if (copy) copy->setActive(false);
    }
    if (copy) objects_.emplace_back(copy);
    return copy;
}

void ObjectPool::prune() const {
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const Ref<GameObject>& r) { return !r; }),
                   objects_.end());
}

GameObject* ObjectPool::GetNextObject(const glm::vec3& position, const glm::quat& rotation) {
    if (destroyed_) return nullptr;
    fill();
    prune();
    GameObject* chosen = nullptr;
    for (const Ref<GameObject>& ref : objects_) {
        GameObject* go = ref.get();
        // A copy waiting to be destroyed is still in the list but must not be lent out.
        if (go && !go->activeSelf() && !go->destroyRequested()) {
            chosen = go;
            break;
        }
    }
    if (!chosen && willGrow_) chosen = makeCopy();
    if (!chosen) return nullptr;
    // Placed while still hidden, so code that runs on activation already sees the new position and
    // rotation.
    chosen->transform().setPosition(position);
    chosen->transform().setRotation(rotation);
    chosen->setActive(true);
    return chosen;
}

void ObjectPool::Return(GameObject* object) {
    if (!object) return;
    const Ref<GameObject> ref(object);
    if (std::find(objects_.begin(), objects_.end(), ref) != objects_.end()) object->setActive(false);
}

void ObjectPool::ReturnAll() {
    for (const Ref<GameObject>& ref : objects_) {
        if (GameObject* go = ref.get()) go->setActive(false);
    }
}

void ObjectPool::DestroyPool() {
    if (destroyed_) return;
    // Set first, so from here on makeCopy and GetNextObject give nothing.
    destroyed_ = true;
    for (const Ref<GameObject>& ref : objects_) {
        if (GameObject* go = ref.get()) scene_.destroy(*go);
    }
    objects_.clear();
    if (GameObject* h = holder_.get()) scene_.destroy(*h);
}

std::vector<GameObject*> ObjectPool::objects() const {
    prune();
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const Ref<GameObject>& ref : objects_) out.push_back(ref.get());
    return out;
}

GameObject* ObjectPool::at(size_t index) const {
    // Pruning shifts the numbers: when copy 0 of three is gone, the former copy 1 answers to index
    // 0.
    prune();
    return index < objects_.size() ? objects_[index].get() : nullptr;
}

size_t ObjectPool::count() const {
    prune();
    return objects_.size();
}

// Uses the same test as GetNextObject but does not fill, so a pool without preload reports 0 until
// its first request.
size_t ObjectPool::idleCount() const {
    prune();
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(), [](const Ref<GameObject>& r) {
        return r && !r->activeSelf() && !r->destroyRequested();
    }));
}

}  // namespace platform
