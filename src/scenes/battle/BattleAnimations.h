#pragma once
// The animation controllers of the arena: one for fighters that strike, one for fighters that
// shoot (their attack releases a missile half way through), and one for the kings.
#include <memory>

#include "platform/anim/AnimatorController.h"

namespace scenes::battle {

// Idle, Walk (while "Speed" is above 0.1), Attack (on the trigger "Attack"; the right arm "ArmR"
// swings forward) and Die (on the trigger "die"). A shooter's attack calls "shoot" at its middle.
std::shared_ptr<const platform::AnimatorController> fighterController(bool shooter);

// Idle, Walk (on the trigger "Walk", back to Idle after a few steps) and
// RoundKick (on the trigger "RoundKick"; the leg "KickLeg" sweeps round).
std::shared_ptr<const platform::AnimatorController> kingController();

}  // namespace scenes::battle
