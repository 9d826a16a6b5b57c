/*
 * Switches each frame on isAttacking: while it is set, Update runs the kick step, otherwise it
 * counts down to the next walk step. Body and limb contacts meet in ACollisionDetected, which
 * either sets the flag and strikes the fighter or takes missile damage through progress. The end
 * of a body contact clears the flag, as does a walk step that is not skipped. Death is marked in
 * progress and passed on to FightManager by a slower repeating check.
 */
#include "battle/KingManager.h"

#include "battle/BattleNames.h"
#include "battle/CharacterManager.h"
#include "battle/FightManager.h"
#include "battle/UnitDrive.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/CardCatalogue.h"

namespace battle {

using platform::PlayerPrefs;

void KingManager::Start() {
    registerMethod("repetetiveOperations", [this] { repetetiveOperations(); });
    registerMethod("WalkToTarget", [this] { WalkToTarget(); });
    registerMethod("Attack", [this] { Attack(); });
    kingPosition = &gameObject();
    // Read once, so a strength stored later does not reach a running king; missile damage is read
    // afresh at every hit.
    attackdamageEnemie = PlayerPrefs::GetInt(progression::strikeStrenghtKey(progression::kKingKey));
    // A tag without "red" counts as blue. The side words must stay in lower case, because
    // ACollisionDetected compares them with the lower-cased WarriorTag.
    if (contains(toLower(gameObject().tag()), "red")) {
        tagg = "redwarriors";
        castlePosition = castlePositionRed;
    } else {
        tagg = "bluewarriors";
        castlePosition = castlePositionBlue;
    }
    invokeRepeating("repetetiveOperations", 15.0f, 15.0f);
}

void KingManager::Update() {
    if (isAttacking) {
        Attack();
        return;
    }
    time -= platform::Time::deltaTime();
    if (time <= 0.0f) {
        WalkToTarget();
        time = 5.0f;
    }
}

void KingManager::WalkToTarget() { walk(currentPositioin == 1 ? kingPosition.get() : castlePosition.get()); }

// Because kingPosition is the king itself, every other leg is a pause.
void KingManager::walk(platform::GameObject* pos) {
    if (drive::isInState(gameObject(), "RoundKick")) return;
    isAttacking = false;
    // Arrival chooses the next leg: with currentPositioin 0 the castle point becomes the
    // destination and the field turns 1, so the next step is handed the king itself; arrival there
    // turns it back to 0.
    if (drive::remainingDistance(gameObject()) <= 0.1f) {
        if (currentPositioin == 1) {
            pos = kingPosition.get();
            currentPositioin = 0;
        } else {
            pos = castlePosition.get();
            currentPositioin = 1;
        }
        time = 1.0f;
    }
    drive::setBool(gameObject(), "Walk", true);
    drive::setTrigger(gameObject(), "Walk");
    drive::setStoppingDistance(gameObject(), 0.3f);
    if (pos && drive::hasAgent(gameObject())) {
        drive::setDestination(gameObject(), pos->transform().position());
        transform().lookAt(pos->transform().position());
    }
}

void KingManager::Attack() {
    // This runs every frame of a fight, so the trigger is set only while no kick plays.
    if (!drive::isInState(gameObject(), "RoundKick")) {
        drive::setBool(gameObject(), "RoundKick", isAttacking);
        drive::setTrigger(gameObject(), "RoundKick");
    }
    // Counts fighting time only and is not reset between contacts: the first bout has 5 s, later
    // ones 15 s. If a kick is still playing at the end, walk returns early, isAttacking stays set
    // and another 15 s begin.
    timeInAttack -= platform::Time::deltaTime();
    if (timeInAttack <= 0.0f) {
        WalkToTarget();
        timeInAttack = 15.0f;
    }
}

void KingManager::bodyTouched(platform::GameObject& other) {
    if (contains(toLower(other.name()), "axe")) return;
    transform().lookAt(other.transform().position());
    ACollisionDetected(other);
}

void KingManager::bodyReleased() {
    isAttacking = false;
    drive::setBool(gameObject(), "Idle", true);
    drive::setBool(gameObject(), "RoundKick", false);
}

void KingManager::ACollisionDetected(platform::GameObject& other) {
    // The search goes up through the parents, so touching a limb finds its fighter. A fighter of
    // the king's own side falls through to the missile check.
    auto* fighter = other.getComponentInParent<CharacterManager>();
    if (fighter && toLower(fighter->WarriorTag) != tagg) {
        isAttacking = true;
        fighter->progress(attackdamageEnemie);
        platform::Transform* top = &other.transform();
        while (top->parent()) top = top->parent();
        if (contains(toLower(top->gameObject().name()), "undeadmaster")) fighter->progress(100);
        if (!other.activeInHierarchy()) isAttacking = false;
        return;
    }
    // Missiles hurt whichever king they touch, by the first missile word in their name.
    const std::string name = toLower(other.name());
    for (const progression::MissileKind& missile : progression::kMissileKinds) {
        if (!contains(name, missile.word)) continue;
        progress(PlayerPrefs::GetInt(progression::strikeStrenghtKey(missile.kingDamageFrom)));
        break;
    }
}

void KingManager::progress(int damage) {
    if (!mainSlider) return;
    mainSlider->setValue(mainSlider->value() - static_cast<float>(damage));
    // Later hits still lower the bar, but dead lets the fall start only once.
    if (mainSlider->value() > 0.0f || dead) return;
    dead = true;
    // The king falls and stays down (the battle ends at the next check).
    drive::setBool(gameObject(), "Fallen", true);
    drive::setTrigger(gameObject(), "Fall");
}

void KingManager::repetetiveOperations() {
    if (!dead) return;
    if (platform::GameObject* fm = scene().findWithTag(kFightManagerTag)) {
        if (auto* manager = fm->getComponent<FightManager>()) manager->FightOver = true;
    }
}

void KingManager::OnCollisionEnter(const platform::Collision& collision) {
    if (platform::GameObject* other = collision.gameObject()) bodyTouched(*other);
}

void KingManager::OnCollisionExit(const platform::Collision&) { bodyReleased(); }

void KingManager::OnTriggerEnter(platform::Collider& other) { bodyTouched(other.gameObject()); }

void KingManager::OnTriggerExit(platform::Collider&) { bodyReleased(); }

void KingManager::limbTouched(platform::GameObject& other) {
    if (contains(toLower(other.name()), "barbarian")) return;
    ACollisionDetected(other);
}

}  // namespace battle
