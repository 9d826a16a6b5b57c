// A test of the engine that pulls in the game through a shared fixture.
#include "platform/base/Base.h"
#include "support/Fixture.h"

int throughFixture() { return base() + fixture(); }
