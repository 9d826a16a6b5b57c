/*
 * Keeps one pointer to the shelf in use without owning it.
 */
#include "shell/ReplayShelf.h"

namespace shell {
namespace {
ReplayShelf* currentShelf = nullptr;
}

ReplayShelf* ReplayShelf::current() { return currentShelf; }
void ReplayShelf::use(ReplayShelf* shelf) { currentShelf = shelf; }

}  // namespace shell
