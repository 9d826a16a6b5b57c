#pragma once
// A shared fixture that needs the game.
#include "game/Game.h"

inline int fixture() { return game(); }
