// A test of the engine that includes the game it does not link.
#include "game/Game.h"
#include "platform/base/Base.h"

int direct() { return base() + game(); }
