#pragma once
// A fingerprint of the running game: every object's name, tag, active flag and place (to a
// thousandth of a unit), plus the game time. The same seed and input must give the same
// fingerprint, with or without a window. Objects on the "UI" layer (the screen's canvases, panels,
// labels and buttons) are left out: they show the game, and a new look of the screen must not
// read as a game that plays differently.
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

namespace platform {
class Scene;
uint64_t stateHash(const Scene& scene);
// The fingerprint of a match alone: as stateHash, leaving out the objects `leftOut` names (those
// that lived before the match began and go on after it: the menu's kept objects, the music), so
// that the match played in the game and played again on its own give the same fingerprint.
uint64_t stateHash(const Scene& scene, const std::vector<ObjectId>& leftOut);

// The layer of effects that are only looked at ("TransparentFX": a hit's flash, a flying arrow):
// they decide nothing in a match, so the fingerprint leaves them out, as it leaves out the UI.
inline constexpr int kLookOnlyLayer = 1;
}  // namespace platform
