#pragma once
// A king: paces toward its castle point, fights back against enemy fighters that touch it, takes
// damage from enemy fighters, missiles and spells, and tells the battle controller when it died.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

namespace battle {

class KingManager final : public platform::Component {
public:
    // The king's health bar; its value is the king's health.
    platform::Ref<platform::ui::Slider> mainSlider;
    // Set once the health reached 0.
    bool dead = false;
    // Fighting.
    bool isAttacking = false;
    // The castle point this king paces toward, chosen from the two candidates by its side.
    platform::Ref<platform::GameObject> castlePosition;
    platform::Ref<platform::GameObject> castlePositionBlue;
    platform::Ref<platform::GameObject> castlePositionRed;
    // The king's own object (walking "to" it means standing still).
    platform::Ref<platform::GameObject> kingPosition;
    // Damage the king deals per contact, read from "strikeStrenghtKingBarbarian".
    int attackdamageEnemie = 0;
    // The king's side word: "redwarriors" or "bluewarriors".
    std::string tagg;
    // Countdown to the next walk step, and of the current fight bout.
    float time = 5.0f;
    float timeInAttack = 5.0f;
    // Which destination comes next (0 or 1).
    int currentPositioin = 0;

    // The side word.
    const std::string& Tagg() const { return tagg; }
    // The king loses health; at 0 or below it is dead.
    void progress(int damage);
    // Run every 15 s from 15 s: a dead king ends the battle.
    void repetetiveOperations();
    // Begins a walk step to the next destination.
    void WalkToTarget();
    // One walk step toward pos (skipped while the round kick plays).
    void walk(platform::GameObject* pos);
    // One fight step (every frame while fighting).
    void Attack();
    // A contact of the king's body or kicking limb with another object.
    void ACollisionDetected(platform::GameObject& other);
    // The king's body began touching another object ("axe" objects are ignored).
    void bodyTouched(platform::GameObject& other);
    // The king's kicking limb began touching another object (the king's own "barbarian" parts
    // are ignored).
    void limbTouched(platform::GameObject& other);
    // The king's body stopped touching another object.
    void bodyReleased();

protected:
    void Start() override;
    void Update() override;
    // The body's contacts begin and end (with solid bodies and with triggers such as missiles).
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionExit(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace battle
