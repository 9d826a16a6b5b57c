#pragma once
// Lane walkers that need no card: they walk straight ahead until they touch an opponent, then
// fight it out where they stand, losing health by attrition. `Fight` units fight other `Fight`
// units; `Arm` only notes in the log what a striking limb touched.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

namespace battle {

class Health;

class Fight : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    platform::Ref<Health> health;
    bool isWalking = true;
    bool isAttacking = false;
    // Whether the attack animation of this round was started.
    bool isIni = false;
    // What this unit costs an opponent it touches (read by the opponent).
    int attackDamage = 0;
    // Seconds to the next round of attrition.
    float time = 3.0f;

    // One step: walk, or fight a round; then linger 0.6 s.
    platform::Routine walkOrFight();

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnTriggerStay(platform::Collider& other) override;
};

// A striking limb that writes to the log when it first touches something.
class Arm : public platform::Component {
protected:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;
};

// Stops the walk animation and starts the attack: "Speed" 0, "isAttacking" on, "Attack".
void playAttack(platform::Animator* animator);

// Writes a flag the way the game's log lines show it ("True", "False").
const char* flagText(bool flag);

}  // namespace battle
