#pragma once
// A fighter: walks to the enemy king, attacks when it arrives or touches an enemy, deals its
// damage on contact, and dies when its health is gone or when it has stood still too long.
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

namespace battle {

class Health;

class CharacterManager final : public platform::Component {
public:
    // The health slider found among the fighter's children before its first frame.
    platform::Ref<platform::ui::Slider> mainSlider;
    platform::Ref<Health> health;
    // The enemy king, found by its tag.
    platform::Ref<platform::GameObject> EnnemieKing;
    // In the attacking phase.
    bool isAttacking = false;
    // Tag of the enemy king.
    std::string KingTag = "RedKing";
    // The fighter's own side tag.
    std::string WarriorTag = "BlueWarriors";
    // Damage dealt per contact, read from "strikeStrenght" + fighter key.
    int attackdamage = 0;
    // The fighter key when it was cut from the object's name ("HumanWarrior(Clone)" gives
    // "HumanWarrior"); empty when the object is named exactly like a stored key.
    std::string CharName;
    // 1 once the death has been scored.
    int isDead = 0;
    // Countdown between the attacks of units that cast from range.
    float time = 0.0f;
    // Runs of the stand-still check, and how many of them found the fighter unmoved.
    int positionStayedNbrTimes = 0;
    int NbrTimes = 0;
    // Position at the first stand-still check, and the distance from it at the last odd run.
    glm::vec3 pos{0.0f};
    float previousDistance = 99999.0f;

    // Chooses the enemy king by its tag, faces it and walks toward it.
    void setEnemieKing(const std::string& enemyKingTag);
    // Sets the fighter's side: its object tag and WarriorTag.
    void setTag(const std::string& sideTag);
    // The fighter takes damage (from a king).
    void progress(int damage);
    // Death: the score counts once, the fighter leaves its side's living list and is removed
    // 2 s later.
    void die();
    // Run every second: walk on, or attack once arrived.
    void goToEnemyKing();
    // Run every 5 s from 15 s: melee units go back to walking.
    void stopAttack();
    // Run every 5 s from 19 s: the stand-still check.
    void positionDetector();
    // A contact of the fighter's body or striking limb with another object.
    void ACollisionDetected(platform::GameObject& other);

    // The key its statistics are read under (set before its first frame).
    const std::string& fighterKey() const { return fighterKey_; }
    // The fighter key of an object name: the name itself when the profile has an entry under it,
    // otherwise the name up to its first "(".
    static std::string fighterKeyOf(const std::string& objectName);

protected:
    void Start() override;
    // The body's first touch of another body (solid or trigger) starts a contact.
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    // One attack step: stop, face the king, and strike (ranged casters every 3.5 s of steps).
    void attackStep();
    platform::Routine selfdestruct();
    bool nameHasAny(std::initializer_list<std::string_view> fragments) const;

    std::string fighterKey_;
};

}  // namespace battle
