#pragma once
// The missile launcher of a fighter that shoots, and of a tower: each shot flies in an arc from
// the launch point to the enemy king and shows a hit effect there. The missile does no damage by
// itself; the king it touches decides by the word in the missile's name.
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/pool/ObjectPool.h"

namespace battle {

// The point of a missile's flight at progress p (0 at launch, 1 at the target): on the straight
// line at min(max(p, 0), 1), raised by 12 (p - p^2), which puts the top of the arc 3 units above
// the line half way.
glm::vec3 arcPoint(const glm::vec3& origin, const glm::vec3& target, float p);

// Shows copy `index` of a pool at a place, then asks the pool for its next free copy there as
// well (which a pool of one copy no longer has). Returns the copy shown first, or the next free one
// when the pool has no copy `index`.
platform::GameObject* showPooled(platform::ObjectPool* pool, size_t index, const glm::vec3& position,
                                 const glm::quat& rotation);

class triggerProjectile : public platform::Component {
public:
    // The missile and the hit effect templates (the hit effect is optional).
    platform::PrefabRef projectile;
    platform::PrefabRef hitEffect;
    // Where missiles are launched from.
    platform::Ref<platform::GameObject> shootPoint;
    // Flight time in seconds.
    float attackLenght = 1.0f;
    // Not used.
    float attackRange = 10.0f;

    // Launches one missile at the enemy king.
    void shoot();
    // The flight of one missile, one step a frame.
    platform::Routine lerpyLoop(platform::GameObject* projectileInstance);
    // Hides the missile.
    void clearProjectiles();
    // Hides the hit effect.
    void deactivateMagic();
    // Destroys both pools (the fighter died).
    void clearPools();

    // The launcher's missile and hit effect, one of each, made when the launcher is created.
    std::shared_ptr<platform::ObjectPool> magicMissilePool;
    std::shared_ptr<platform::ObjectPool> hitEffectPool;

protected:
    void Awake() override;
    // The tag of the king this launcher aims at.
    virtual std::string targetTag() const;
};

// A tower's launcher: fires whenever its missile is back, always at the red king.
class triggerProjectileTower final : public triggerProjectile {
protected:
    void Update() override;
    std::string targetTag() const override;
};

}  // namespace battle
