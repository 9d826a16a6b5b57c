/*
 * Runs a fighter as a two-state machine on isAttacking, stepped by repeating calls that Start
 * schedules under the names it registers. goToEnemyKing walks or, with the flag up, hands over to
 * attackStep; arrival or a contact raises the flag and stopAttack lowers it. Attack steps just
 * play the animation, while damage is dealt in ACollisionDetected, for the body's own contacts and
 * for those a limb passes on. die reports to the FightManager and takes the fighter off the
 * CardManager's lists.
 */
#include "battle/CharacterManager.h"

#include <glm/geometric.hpp>

#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/FightManager.h"
#include "battle/Health.h"
#include "battle/KingManager.h"
#include "battle/UnitDrive.h"
#include "battle/triggerProjectile.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Layers.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/ProfileKeys.h"

namespace battle {

using platform::PlayerPrefs;

std::string CharacterManager::fighterKeyOf(const std::string& objectName) {
    if (PlayerPrefs::HasKey(objectName)) return objectName;
    return objectName.substr(0, objectName.find('('));
}

bool CharacterManager::nameHasAny(std::initializer_list<std::string_view> fragments) const {
    return containsAny(toLower(gameObject().name()), fragments);
}

void CharacterManager::Start() {
    registerMethod("GoToEnnemieKing", [this] { goToEnemyKing(); });
    registerMethod("stopAttack", [this] { stopAttack(); });
    registerMethod("positionDetector", [this] { positionDetector(); });
    registerMethod("die", [this] { die(); });

    const std::string& name = gameObject().name();
    if (PlayerPrefs::HasKey(name)) {
        fighterKey_ = name;
    } else {
        CharName = name.substr(0, name.find('('));
        fighterKey_ = CharName;
    }
    attackdamage = PlayerPrefs::GetInt(progression::strikeStrenghtKey(fighterKey_));
    drive::setAutoBraking(gameObject(), true);

    mainSlider = nullptr;
    for (platform::Transform* child : transform().children()) {
        if (auto* slider = child->gameObject().getComponentInChildren<platform::ui::Slider>()) {
            mainSlider = slider;
            break;
        }
    }
    // Health sits on the slider's object, so a fighter without a slider has none and progress does
    // nothing to it.
    health = mainSlider ? mainSlider->getComponent<Health>() : nullptr;

    setEnemieKing(KingTag);
    setTag(WarriorTag);
    invokeRepeating("GoToEnnemieKing", 1.0f, 1.0f);
    invokeRepeating("stopAttack", 15.0f, 5.0f);
    invokeRepeating("positionDetector", 19.0f, 5.0f);
}

void CharacterManager::setEnemieKing(const std::string& enemyKingTag) {
    KingTag = enemyKingTag;
    EnnemieKing = scene().findWithTag(KingTag);
    if (!EnnemieKing) return;
    const glm::vec3 target = EnnemieKing->transform().position();
    transform().lookAt(target);
    drive::setDestination(gameObject(), target);
}

namespace {
// Puts an object and everything under it on a layer.
void setLayerOfTree(platform::GameObject& obj, int layer) {
    // Limbs are objects of their own with their own contacts, so the layer has to reach the whole
    // tree.
    obj.setLayer(layer);
    for (platform::Transform* child : obj.transform().children()) setLayerOfTree(child->gameObject(), layer);
}
}  // namespace

void CharacterManager::setTag(const std::string& sideTag) {
    gameObject().setTag(sideTag);
    WarriorTag = sideTag;
    // The side's physics layer, when the arena has one: fighters of one side do not touch.
    if (const int layer = platform::LayerMask::NameToLayer(sideTag); layer >= 0) setLayerOfTree(gameObject(), layer);
}

void CharacterManager::progress(int damage) {
    if (health) health->TakeDamage(damage);
}

void CharacterManager::goToEnemyKing() {
    if (isAttacking) {
        attackStep();
        return;
    }
    if (EnnemieKing) drive::setDestination(gameObject(), EnnemieKing->transform().position());
    drive::setFloat(gameObject(), "Speed", 5.0f);
    const float remaining = drive::remainingDistance(gameObject());
    // Reach differs by name: with 1.0 left to go an archer starts attacking, while a plain warrior
    // walks on until under 0.2.
    if (remaining < 0.2f && !nameHasAny({"archer", "wizard", "engineer"})) {
        isAttacking = true;
    } else if (nameHasAny({"archer", "wizard", "engineer", "cleric", "reseructer"}) && remaining < 1.3f) {
        isAttacking = true;
    }
    // Takes back the flag just raised, so for this unit arrival does not start the attack; a
    // contact does.
    if (nameHasAny({"undeadwarrior"}) && remaining < 0.2f) isAttacking = false;
}

// The agent's speed is not given back afterwards: a fighter that has attacked once stays put.
void CharacterManager::attackStep() {
    drive::setFloat(gameObject(), "Speed", 0.0f);
    if (EnnemieKing) transform().lookAt(EnnemieKing->transform().position());
    drive::setSpeed(gameObject(), 0.0f);
    if (nameHasAny({"reseructer", "engineer", "cleric", "wizard"})) {
        time -= platform::Time::deltaTime();
        // time starts at 0, so the first step strikes at once and the countdown from 3.5 begins
        // after it. Archers are not in this group and trigger the attack on each step.
        if (time <= 0.0f) {
            drive::setBool(gameObject(), "isAttacking", isAttacking);
            drive::setTrigger(gameObject(), "Attack");
            time = 3.5f;
        }
        return;
    }
    drive::setBool(gameObject(), "isAttacking", isAttacking);
    drive::setTrigger(gameObject(), "Attack");
}

void CharacterManager::stopAttack() {
    // Wizards and clerics are not exempt here, so they drop out of the attack like melee units.
    if (nameHasAny({"archer", "engineer", "reseructer"})) return;
    isAttacking = false;
    if (gameObject().activeInHierarchy()) invoke("GoToEnnemieKing", 1.0f);
}

void CharacterManager::ACollisionDetected(platform::GameObject& other) {
    const std::string ownSide = toLower(WarriorTag);
    // Sides are compared in lower case; the king's Tagg is not converted, so it has to come in
    // that form already.
    if (auto* fighter = other.getComponentInParent<CharacterManager>();
        fighter && toLower(fighter->WarriorTag) != ownSide) {
        isAttacking = true;
        if (fighter->health) fighter->health->TakeDamage(attackdamage);
    } else if (auto* king = other.getComponentInParent<KingManager>(); king && king->Tagg() != ownSide) {
        isAttacking = true;
        king->progress(attackdamage);
    }
}

void CharacterManager::OnCollisionEnter(const platform::Collision& collision) {
    if (platform::GameObject* other = collision.gameObject()) ACollisionDetected(*other);
}

void CharacterManager::OnTriggerEnter(platform::Collider& other) { ACollisionDetected(other.gameObject()); }

void CharacterManager::die() {
    if (auto* launcher = gameObject().getComponentInChildren<triggerProjectile>(true)) launcher->clearPools();
    startCoroutine(selfdestruct(), "selfdestruct");
    // die can run more than once; isDead keeps the score to one entry, made under the dead
    // fighter's own side tag.
    if (isDead == 0) {
        if (platform::GameObject* fm = scene().findWithTag(kFightManagerTag)) {
            if (auto* manager = fm->getComponent<FightManager>()) manager->setScore(WarriorTag);
        }
        isDead = 1;
    }
    // Leaving the list now, not after the 2 s wait, keeps spells from choosing a dying fighter. A
    // repeated call finds no entry and does nothing.
    if (platform::GameObject* cm = scene().find(kCardManagerName)) {
        if (auto* cards = cm->getComponent<CardManager>()) cards->deleteFromLiving(gameObject().id());
    }
}

platform::Routine CharacterManager::selfdestruct() {
    drive::setTrigger(gameObject(), "isDead");
    drive::setTrigger(gameObject(), "die");
    drive::stopBody(gameObject());
    co_await platform::WaitForSeconds(2.0f);
    scene().destroy(gameObject());
}

// The first run stores a position that later runs keep. After it, odd runs store the distance from
// there and even runs compare with it: standing still gives the same distance and adds 1 to
// NbrTimes. Movement does not reset the count.
void CharacterManager::positionDetector() {
    const int n = positionStayedNbrTimes;
    if (n == 0) {
        pos = transform().position();
        positionStayedNbrTimes = 1;
        return;
    }
    const float d = glm::distance(pos, transform().position());
    if (n % 2 == 1) {
        previousDistance = d;
    } else if (d == previousDistance) {
        ++NbrTimes;
    }
    positionStayedNbrTimes = n + 1;
    // Runs come at 19 s, 24 s and so on, and the comparisons at 29 s, 39 s and later, so a fighter
    // still from the start reaches 20 at 219 s. Casters named here are spared.
    if (NbrTimes >= 20 && !containsAny(toLower(CharName), {"reseructer", "engineer", "cleric", "wizard"})) die();
}

}  // namespace battle
