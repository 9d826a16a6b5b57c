/*
 * Builds the state machines that pose the arena's units: parameters set from outside drive
 * transitions between states, and each state's clip moves child limbs, found by name, through keys
 * of time, local position and rotation. Key times run from 0 to 1 over the clip, whatever its
 * length. The controllers are built on first use and then shared as const by the units, so nothing
 * that belongs to a single unit may be kept in them.
 */
#include "scenes/battle/BattleAnimations.h"

namespace scenes::battle {

using platform::AnimatorConditionMode;
using platform::AnimatorController;
using platform::AnimatorParameterType;

namespace {

std::shared_ptr<const AnimatorController> makeFighterController(bool shooter) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Speed", AnimatorParameterType::Float);
    c->AddParameter("isAttacking", AnimatorParameterType::Bool);
    c->AddParameter("Attack", AnimatorParameterType::Trigger);
    c->AddParameter("isDead", AnimatorParameterType::Trigger);
    c->AddParameter("die", AnimatorParameterType::Trigger);

    c->AddState("Idle", 1.2f, true);
    // Each state is filled in before the next AddState, so no reference is held while the
    // controller grows.
    auto& walk = c->AddState("Walk", 0.8f, true);
    // The legs swing in opposite phase, and each ends on the angle it began with, so the loop
    // closes without a jerk.
    walk.limbs.push_back({"LegL",
                          {{0.0f, {-0.18f, 0.45f, 0.0f}, {25, 0, 0}},
                           {0.5f, {-0.18f, 0.45f, 0.0f}, {-25, 0, 0}},
                           {1.0f, {-0.18f, 0.45f, 0.0f}, {25, 0, 0}}}});
    walk.limbs.push_back({"LegR",
                          {{0.0f, {0.18f, 0.45f, 0.0f}, {-25, 0, 0}},
                           {0.5f, {0.18f, 0.45f, 0.0f}, {25, 0, 0}},
                           {1.0f, {0.18f, 0.45f, 0.0f}, {-25, 0, 0}}}});
    auto& attack = c->AddState("Attack", 0.8f, false);
    // The striking arm reaches out in front of the body, its weapon swung forward, and comes back.
    attack.limbs.push_back({"ArmR",
                            {{0.0f, {0.45f, 1.1f, -0.4f}, {0, 0, 0}},
                             {0.5f, {0.25f, 1.1f, 1.0f}, {20, 0, 0}},
                             {1.0f, {0.45f, 1.1f, -0.4f}, {0, 0, 0}}}});
    // Timed to the key where the arm is furthest forward: 0.5 of a 0.8 second clip is 0.4 seconds
    // in.
    if (shooter) attack.events.push_back({0.5f, "shoot", {}});
    auto& die = c->AddState("Die", 1.0f, false);
    die.limbs.push_back({"Body", {{0.0f, {0.0f, 0.9f, 0.0f}, {0, 0, 0}}, {1.0f, {0.0f, 0.3f, 0.0f}, {-85, 0, 0}}}});

    c->AddTransition("", "Die", {{"die", AnimatorConditionMode::If}});
    // An empty source means any state, Die included, so without the isDead condition a late Attack
    // trigger could raise a dead fighter.
    c->AddTransition("", "Attack", {{"Attack", AnimatorConditionMode::If}, {"isDead", AnimatorConditionMode::IfNot}});
    c->AddTransition("Idle", "Walk", {{"Speed", AnimatorConditionMode::Greater, 0.1f}});
    // At a speed of exactly 0.1 neither this nor the transition above holds, and the fighter keeps
    // the state it is in.
    c->AddTransition("Walk", "Idle", {{"Speed", AnimatorConditionMode::Less, 0.1f}});
    c->AddTransition("Attack", "Idle", {}, 1.0f);
    c->defaultState = "Idle";
    return c;
}

std::shared_ptr<const AnimatorController> makeKingController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("RoundKick", AnimatorParameterType::Trigger);
    c->AddParameter("Walk", AnimatorParameterType::Trigger);
    c->AddParameter("Idle", AnimatorParameterType::Bool);
    c->AddParameter("Fall", AnimatorParameterType::Trigger);
    c->AddParameter("Fallen", AnimatorParameterType::Bool);

    c->AddState("Idle", 1.5f, true);
    // A king whose health ran out falls on his back and stays down.
    auto& fallen = c->AddState("Fallen", 1.0f, false);
    fallen.limbs.push_back({"Body", {{0.0f, {0.0f, 1.5f, 0.0f}, {0, 0, 0}}, {1.0f, {0.0f, 0.5f, 0.0f}, {-85, 0, 0}}}});
    auto& walk = c->AddState("Walk", 1.0f, true);
    walk.limbs.push_back({"Body",
                          {{0.0f, {0.0f, 1.5f, 0.0f}, {0, 0, 0}},
                           {0.5f, {0.0f, 1.6f, 0.0f}, {0, 0, 4}},
                           {1.0f, {0.0f, 1.5f, 0.0f}, {0, 0, 0}}}});
    auto& kick = c->AddState("RoundKick", 1.0f, false);
    // The leg swings out to the side, then across the front. At 0.6 it is at z 1.3, and the
    // trigger ball of radius 0.5 that buildKing puts on it reaches 1.8, beyond the body's radius
    // of 1.3.
    kick.limbs.push_back({"KickLeg",
                          {{0.0f, {0.4f, 0.7f, 0.0f}, {0, 0, 0}},
                           {0.3f, {1.1f, 0.9f, 0.8f}, {0, 0, -70}},
                           {0.6f, {0.0f, 0.9f, 1.3f}, {0, 0, -70}},
                           {1.0f, {0.4f, 0.7f, 0.0f}, {0, 0, 0}}}});

    // Fall starts the drop, while the bool Fallen keeps barring the kick and the walk below. Both
    // must be set: with Fall alone, the next Walk trigger would stand the king up again.
    c->AddTransition("", "Fallen", {{"Fall", AnimatorConditionMode::If}});
    c->AddTransition("", "RoundKick",
                     {{"RoundKick", AnimatorConditionMode::If}, {"Fallen", AnimatorConditionMode::IfNot}});
    c->AddTransition("", "Walk", {{"Walk", AnimatorConditionMode::If}, {"Fallen", AnimatorConditionMode::IfNot}});
    c->AddTransition("RoundKick", "Idle", {}, 1.0f);
    // Walk loops and lasts 1 second, so the king takes five rounds of it before he idles.
    c->AddTransition("Walk", "Idle", {}, 5.0f);
    c->defaultState = "Idle";
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> fighterController(bool shooter) {
    static const auto melee = makeFighterController(false);
    static const auto ranged = makeFighterController(true);
    return shooter ? ranged : melee;
}

std::shared_ptr<const AnimatorController> kingController() {
    static const auto king = makeKingController();
    return king;
}

}  // namespace scenes::battle
