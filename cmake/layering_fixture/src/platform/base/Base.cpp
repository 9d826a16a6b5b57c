#include "platform/base/Base.h"

#include "game/Game.h"  // the engine reaching up into the game

int base() { return 1; }
