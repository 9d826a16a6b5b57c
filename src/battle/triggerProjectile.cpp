/*
 * Flies a pooled missile along an arc to a king, then shows a hit effect from a second pool. Awake
 * makes the pools and registers the methods by name, which the delayed invoke calls rely on. shoot
 * takes the missile and starts lerpyLoop, which moves it frame by frame and returns it to its pool
 * on landing. The tower variant calls shoot from Update when its pool has an idle missile.
 */
#include "battle/triggerProjectile.h"

#include <algorithm>

#include "battle/BattleNames.h"
#include "battle/CharacterManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace battle {

using platform::GameObject;
using platform::ObjectPool;

glm::vec3 arcPoint(const glm::vec3& origin, const glm::vec3& target, float p) {
    const float t = std::clamp(p, 0.0f, 1.0f);
    glm::vec3 point = origin + (target - origin) * t;
    point.y += 12.0f * (p - p * p);
    return point;
}

GameObject* showPooled(ObjectPool* pool, size_t index, const glm::vec3& position, const glm::quat& rotation) {
    if (!pool) return nullptr;
    GameObject* shown = pool->at(index);
    if (shown) {
        // Placed before it is activated, so the copy does not appear at its former position.
        shown->transform().setPosition(position);
        shown->transform().setRotation(rotation);
        shown->setActive(true);
    }
    GameObject* next = pool->GetNextObject(position, rotation);
    return shown ? shown : next;
}

void triggerProjectile::Awake() {
    registerMethod("shoot", [this] { shoot(); });
    registerMethod("clearProjectiles", [this] { clearProjectiles(); });
    registerMethod("deactivateMagic", [this] { deactivateMagic(); });
    registerMethod("clearPools", [this] { clearPools(); });
    magicMissilePool =
        ObjectPool::Create(scene(), {.prefab = projectile, .name = "magicMissile", .size = 1, .willGrow = false});
    // Without a template hitEffectPool stays null, which is why its later uses test it first.
    if (hitEffect) {
        hitEffectPool =
            ObjectPool::Create(scene(), {.prefab = hitEffect, .name = "hitEffect", .size = 1, .willGrow = false});
    }
}

std::string triggerProjectile::targetTag() const {
    // A launcher under a fighter aims at that fighter's KingTag; one without such a parent falls
    // back to the red king.
    if (auto* fighter = gameObject().getComponentInParent<CharacterManager>()) return fighter->KingTag;
    return kRedKingTag;
}

// The missile always leaves from the launch point, also when the launcher's one missile is still
// flying: it is taken back and launched again from there.
void triggerProjectile::shoot() {
    const glm::vec3 from = shootPoint ? shootPoint->transform().position() : transform().position();
    if (GameObject* missile = showPooled(magicMissilePool.get(), 0, from, transform().rotation())) {
        // The old flight must end first, or two routines would move the same missile.
        stopCoroutine("lerpyLoop");
        startCoroutine(lerpyLoop(missile), "lerpyLoop");
    }
}

platform::Routine triggerProjectile::lerpyLoop(GameObject* projectileInstance) {
    // Held as a Ref so that the check after each frame can tell when the object has gone.
    platform::Ref<GameObject> missile = projectileInstance;
    if (!missile) co_return;
    // If no king is found the target is the launch point itself, and the missile rises and comes
    // down there.
    glm::vec3 target = missile->transform().position();
    // The king's position is read once, so the missile does not follow a king that moves during
    // the flight.
    if (GameObject* king = scene().findWithTag(targetTag())) target = king->transform().position();
    const glm::vec3 origin = missile->transform().position();
    float p = 0.0f;
    // Progress per second: a flight time of 2 s gives 0.5, so a frame of 0.02 s adds 0.01. A
    // flight time of zero or less takes a large fixed rate and avoids the division.
    const float rate = attackLenght > 0.0f ? 1.0f / attackLenght : 1.0e6f;
    while (p < 1.0f) {
        p += rate * platform::Time::deltaTime();
        missile->transform().setPosition(arcPoint(origin, target, p));
        // Looks at the point 0.1 further along the arc; from 0.9 on that point would reach the
        // end, so the last heading is kept.
        if (p < 0.9f) missile->transform().lookAt(arcPoint(origin, target, p + 0.1f));
        co_await platform::NextFrame{};
        if (!missile) co_return;  // the missile went away during its flight
    }
    clearProjectiles();
    if (hitEffect && hitEffectPool) {
        showPooled(hitEffectPool.get(), 0, target, transform().rotation());
        // The effect stays visible for two seconds before it goes back to its pool.
        invoke("deactivateMagic", 2.0f);
        invoke("clearProjectiles", 1.0f);
    }
    co_await platform::NextFrame{};
}

void triggerProjectile::clearProjectiles() {
    if (magicMissilePool) magicMissilePool->ReturnAll();
}

void triggerProjectile::deactivateMagic() {
    if (hitEffectPool) hitEffectPool->ReturnAll();
}

void triggerProjectile::clearPools() {
    if (magicMissilePool) magicMissilePool->DestroyPool();
    if (hitEffectPool) hitEffectPool->DestroyPool();
}

// A flight restarted every frame would never land, so the tower fires again as soon as its
// missile is back: a steady stream, one missile in the air at a time.
void triggerProjectileTower::Update() {
    if (magicMissilePool && magicMissilePool->idleCount() > 0) shoot();
}

std::string triggerProjectileTower::targetTag() const { return kRedKingTag; }

}  // namespace battle
