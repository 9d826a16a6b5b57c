#pragma once
// The game's half of the tree, on top of the engine.
#include "platform/base/Base.h"

inline int game() { return base() + 1; }
