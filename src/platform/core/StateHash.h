#pragma once
// A fingerprint of the running game: every object's name, tag, active flag and place (to a
// thousandth of a unit), plus the game time. The same seed and input must give the same
// fingerprint, with or without a window.
#include <cstdint>

namespace platform {
class Scene;
uint64_t stateHash(const Scene& scene);
}  // namespace platform
