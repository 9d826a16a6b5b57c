/*
 * Moves a unit ahead or plays a fight round, chosen by isWalking, in coroutines that FixedUpdate
 * starts while there is an animator. Touching a tagged opponent or a castle clears isWalking, so
 * routines started afterwards take the fight branch. Damage from contacts and from rounds goes
 * through takeDamage to the Health on the slider's object.
 */
#include "battle/WalkingCharacter.h"

#include <string>

#include "battle/Fight.h"
#include "battle/Health.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"

namespace battle {

void WalkingCharacter::Start() {
    // An animator assigned beforehand is kept; the search only fills an empty reference.
    if (!animator) animator = gameObject().getComponentInChildren<platform::Animator>();
}

void WalkingCharacter::FixedUpdate() {
    if (animator) startCoroutine(walkOrFight());
}

void WalkingCharacter::takeDamage(int amount) {
    // Damage needs both a slider and a Health on its object; if either is missing the loss is
    // logged and dropped.
    Health* health = mainSlider ? mainSlider->getComponent<Health>() : nullptr;
    if (!health) {
        platform::log("Missing Slider component" + gameObject().tag());
        return;
    }
    health->TakeDamage(amount);
}

platform::Routine WalkingCharacter::walkOrFight() {
    if (isWalking) {
        isAttacking = false;
        // At 0.7 units a second, a step of 0.02 s moves the unit 0.014 units.
        transform().translate(transform().forward() * (0.7f * platform::Time::deltaTime()));
        if (animator) animator->setFloat("Speed", 2.0f);
        platform::log(std::string("walkiing  bool") + flagText(isWalking));
        co_await platform::WaitForSeconds(0.6f);
        co_return;
    }
    isAttacking = true;
    isWalking = false;
    platform::log(std::string("fighting  bool:") + flagText(isAttacking));
    playAttack(animator.get());
    co_await platform::WaitForSeconds(2.0f);
    takeDamage(attackDamage);
    // An Archer whose slider is at zero after the round sets its last opponent's isWalking, so
    // that unit takes the walk branch when its next routine starts.
    if (mainSlider && mainSlider->value() <= 0.0f && gameObject().compareTag("Archer") && collisionCharcter) {
        if (auto* opponent = collisionCharcter->getComponent<WalkingCharacter>()) opponent->isWalking = true;
    }
    co_await platform::WaitForSeconds(0.6f);
}

void WalkingCharacter::OnCollisionEnter(const platform::Collision& collision) {
    platform::GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->compareTag("warrior") || other->compareTag("Archer")) {
        collisionCharcter = other;
        isWalking = false;
        isAttacking = true;
        auto* opponent = other->getComponent<WalkingCharacter>();
        // A tagged object without a WalkingCharacter still stops this unit but costs it 0.
        const int damage = opponent ? opponent->attackDamage : 0;
        platform::log(other->tag() + " VS :" + std::to_string(damage));
        if (!mainSlider) {
            platform::log("Missing Slider component" + gameObject().tag());
            return;
        }
        takeDamage(damage);
    } else if (other->name() == "PlayerCastle" || other->name() == "EnemieCastle") {
        takeDamage(attackDamage);
        platform::log(" castles " + other->name());
        isWalking = false;
        isAttacking = true;
    }
}

}  // namespace battle
