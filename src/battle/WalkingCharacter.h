#pragma once
// A lane walker of the castles' lanes: it walks ahead until it meets a "warrior" or an "Archer"
// (or reaches a castle), then trades blows every two seconds; a dying archer sends the one it
// fought back on its way.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

namespace platform {
class Animator;
}

namespace battle {

class WalkingCharacter : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    bool isWalking = true;
    bool isAttacking = false;
    // What this unit costs an opponent it touches, and itself each round of a fight.
    int attackDamage = 0;
    // Kept for the scenes that set it; the walk does not read it.
    float walkspeed = 5.0f;
    // Its health slider (the Health on the slider's object takes the damage).
    platform::Ref<platform::ui::Slider> mainSlider;
    // The opponent of its last contact.
    platform::Ref<platform::GameObject> collisionCharcter;

    // One step: walk and linger 0.6 s, or fight a round (2 s) and linger 0.6 s.
    platform::Routine walkOrFight();

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

private:
    void takeDamage(int amount);
};

}  // namespace battle
