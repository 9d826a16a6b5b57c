/*
 * Moves a unit forward until it meets another Fight, then wears its health down in rounds.
 * FixedUpdate drives walkOrFight once per physics step, and isWalking picks the branch; a
 * collision, or one of the names tested in Start, switches it to fighting. Damage here falls on
 * the unit's own health, and the opponent's attackDamage is just logged.
 */
#include "battle/Fight.h"

#include <string>

#include "battle/Health.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace battle {

namespace {
// Health a unit loses on touching an opponent, and each round of attrition.
constexpr int kTouchDamage = 10;
constexpr float kStepSpeed = 0.7f;
constexpr float kRoundSeconds = 2.0f;

bool isFrontFighter(const std::string& name) { return name == "warrior" || name == "Archer"; }
}  // namespace

const char* flagText(bool flag) { return flag ? "True" : "False"; }

// A null animator is accepted, so callers pass theirs unchecked.
void playAttack(platform::Animator* animator) {
    if (!animator) return;
    animator->setFloat("Speed", 0.0f);
    animator->setBool("isAttacking", true);
    animator->setTrigger("Attack");
}

void Fight::Start() {
    health = gameObject().getComponentInChildren<Health>();
    animator = gameObject().getComponentInChildren<platform::Animator>();
    const std::string& n = gameObject().name();
    // These units fight from the start, so their rounds run even before they touch an opponent.
    if (n == "Engineer" || n == "Archer" || n == "warrior") {
        isWalking = false;
        isAttacking = true;
    }
}

void Fight::FixedUpdate() {
    if (animator) startCoroutine(walkOrFight());
}

platform::Routine Fight::walkOrFight() {
    const float dt = platform::Time::deltaTime();
    if (isWalking) {
        isAttacking = false;
        transform().translate(transform().forward() * (kStepSpeed * dt));
        if (animator) animator->setFloat("Speed", 2.0f);
        platform::log(std::string("walkiing  bool") + flagText(isWalking));
    } else {
        // isIni keeps the attack trigger to one per round; without it each physics step would fire
        // it again.
        if (!isIni) {
            isIni = true;
            isWalking = false;
            isAttacking = true;
            platform::log(std::string("fighting  bool:") + flagText(isAttacking));
            playAttack(animator.get());
        }
        if (isAttacking) {
            // Each round takes 10 health and lasts 2 s, about 100 steps of 0.02 s.
            if (time <= 0.0f) {
                time = kRoundSeconds;
                if (health) health->TakeDamage(kTouchDamage);
                isIni = false;  // the attack animation starts again at the next step
            }
            time -= dt;
        }
    }
    // The step's work is done by now, so this wait does not slow the rounds; dt and time set their
    // pace.
    co_await platform::WaitForSeconds(0.6f);
}

void Fight::OnCollisionEnter(const platform::Collision& collision) {
    platform::GameObject* other = collision.gameObject();
    Fight* opponent = other ? other->getComponent<Fight>() : nullptr;
    if (!opponent) return;
    isWalking = false;
    isAttacking = true;
    platform::log(" EAA " + other->name());
    platform::log(other->name() + " VS :" + std::to_string(opponent->attackDamage));
    if (health) health->TakeDamage(kTouchDamage);
    // A touch costs 10, and another 10 when the other is named exactly "warrior" or "Archer", so
    // 20 in total.
    if (isFrontFighter(other->name())) {
        platform::log(" wrrrr " + other->tag());
        if (health) health->TakeDamage(kTouchDamage);
    }
}

void Fight::OnTriggerStay(platform::Collider& other) {
    platform::log("Still colliding with trigger object " + other.gameObject().name());
}

void Arm::OnTriggerEnter(platform::Collider&) { platform::log("7777777Still colliding with trigger object "); }

void Arm::OnCollisionEnter(const platform::Collision&) { platform::log("7777777Still colliding with trigger object "); }

}  // namespace battle
