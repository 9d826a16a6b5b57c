/*
 * Drives the one visible fighter of a list from player input. FixedUpdate turns and moves the
 * body, while Update places the camera and reads the strike, switch and fall keys; coroutines end
 * an attack or reset the level after a delay. The two loops share isAttacking, which holds the
 * fighter in place during a strike and after a switch, and dead, which stops both. setCharacter
 * also refreshes the animator that FixedUpdate needs, so Start calls it with 0.
 */
#include "battle/WalkingOrc.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/triggerProjectile.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/EventSystem.h"

namespace battle {

using platform::Input;

void WalkingOrc::Start() { setCharacter(0); }

void WalkingOrc::setCharacter(int i) {
    if (characters.empty()) return;
    const int last = static_cast<int>(characters.size()) - 1;
    currentChar += i;
    // With three fighters, 2 + 1 = 3 becomes 0, and 0 - 1 = -1 becomes 2.
    if (currentChar > last) currentChar = 0;
    if (currentChar < 0) currentChar = last;
    for (int k = 0; k <= last; ++k) {
        platform::GameObject* c = characters[static_cast<size_t>(k)].get();
        if (!c) continue;
        c->setActive(k == currentChar);
        // A fighter being hidden also has its launchers take back their missiles, inactive
        // children being included in the search.
        if (k != currentChar) {
            for (triggerProjectile* launcher : c->getComponentsInChildren<triggerProjectile>(true))
                launcher->clearProjectiles();
        }
    }
    platform::GameObject* shown = characters[static_cast<size_t>(currentChar)].get();
    // An empty slot leaves no animator, and FixedUpdate then does nothing until another fighter is
    // chosen.
    animator = shown ? shown->getComponentInChildren<platform::Animator>() : nullptr;
}

platform::Rigidbody* WalkingOrc::body() const { return gameObject().getComponent<platform::Rigidbody>(); }

void WalkingOrc::FixedUpdate() {
    if (dead || !animator) return;
    glm::vec3 direction(Input::getAxis("Horizontal"), 0.0f, Input::getAxis("Vertical"));
    const float length = glm::length(direction);
    // Only input longer than 1 is shortened: a diagonal of (1, 1) is no faster than a straight
    // push, while a half push stays at 0.5.
    if (length > 1.0f) direction /= length;
    // The squared length makes small deflections gentler: a half push gives 0.25, a quarter of
    // walkspeed.
    const float move = isAttacking ? 0.0f : glm::dot(direction, direction);
    platform::Transform& t = transform();
    if (length > 0.0f && !isAttacking) {
        // Turn toward the stick, at most rotationDegreePerSecond this step.
        const glm::vec3 facing = t.forward();
        // Angles are measured from +z toward +x, hence x as the first argument: facing (1, 0, 0)
        // is 90 degrees.
        const float have = std::atan2(facing.x, facing.z);
        const float want = std::atan2(direction.x, direction.z);
        // Brings the difference into -180 to 180 degrees so the turn takes the short way: from 170
        // to -170, the raw -340 becomes 20.
        float turn = std::remainder(want - have, 2.0f * glm::pi<float>());
        // At 1000 degrees a second, a step of 0.02 s allows 20 degrees.
        const float most = glm::radians(rotationDegreePerSecond) * platform::Time::deltaTime();
        turn = std::clamp(turn, -most, most);
        t.setRotation(glm::angleAxis(have + turn, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    if (platform::Rigidbody* b = body()) {
        glm::vec3 v = t.forward() * (walkspeed * move);
        // The body's vertical velocity is carried over, so walking does not cancel a fall.
        v.y += b->velocity.y;
        b->velocity = v;
    }
    animator->setFloat("Speed", move);
}

void WalkingOrc::Update() {
    if (dead) return;
    if (gamecam) {
        const glm::vec3 at = transform().position();
        // The offset is along the world axes, so the camera does not swing round when the fighter
        // turns. It is set before the pause check and keeps its place during a pause too.
        gamecam->transform().setPosition(at + glm::vec3(0.0f, camPosition.x, -camPosition.y));
    }
    if (platform::Time::timeScale() == 0.0f) return;  // a paused yard takes no strike, switch or fall
    // A press on a button or the stick is theirs, not a strike.
    const platform::ui::EventSystem* events = platform::ui::EventSystem::current();
    const bool pressOnField = Input::getButtonDown("Fire1") && !(events && events->IsPointerOverGameObject());
    if (pressOnField || (Input::getButtonDown("Jump") && !isAttacking)) strike();
    if (animator) animator->setBool("isAttacking", isAttacking);
    if (Input::getKeyDown("left") || Input::getKeyDown("right")) {
        setCharacter(Input::getKeyDown("left") ? -1 : 1);
        // Blocks movement for one second after a switch; the false leaves the trails alone, as no
        // strike turned them on here.
        isAttacking = true;
        startCoroutine(stopAttack(1.0f, false));
    }
    if (Input::getKeyDown("m")) startCoroutine(selfdestruct());
}

void WalkingOrc::strike() {
    if (dead || platform::Time::timeScale() == 0.0f) return;
    isAttacking = true;
    if (animator) animator->setTrigger("Attack");
    activateTrails(true);
    startCoroutine(stopAttack(1.0f));
}

platform::Routine WalkingOrc::stopAttack(float lenght, bool hideTrails) {
    co_await platform::WaitForSeconds(lenght);
    isAttacking = false;
    if (hideTrails) activateTrails(false);
}

void WalkingOrc::activateTrails(bool state) {
    if (characters.empty()) return;
    platform::GameObject* shown = characters[static_cast<size_t>(currentChar)].get();
    if (!shown) return;
    // An explicit stack visits the whole tree below the fighter, so a "Trail" is found at any
    // depth, even under another one.
    std::vector<platform::Transform*> open{&shown->transform()};
    while (!open.empty()) {
        platform::Transform* at = open.back();
        open.pop_back();
        for (platform::Transform* child : at->children()) {
            if (child->gameObject().name() == "Trail") child->gameObject().setActive(state);
            open.push_back(child);
        }
    }
}

platform::Routine WalkingOrc::selfdestruct() {
    if (animator) animator->setTrigger("isDead");
    if (platform::Rigidbody* b = body()) b->Stop();
    // Set before the wait, so both update loops return at once during the 1.3 s and a second "m"
    // cannot start another fall.
    dead = true;
    co_await platform::WaitForSeconds(1.3f);
    // The level controller is reached by name, whatever game it belongs to.
    if (platform::GameObject* controller = scene().findWithTag("GameController")) {
        for (const auto& c : controller->components()) c->call("resetLevel");
    }
}

}  // namespace battle
