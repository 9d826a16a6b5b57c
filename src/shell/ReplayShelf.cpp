#include "shell/ReplayShelf.h"

namespace shell {
namespace {
ReplayShelf* g_shelf = nullptr;
}

ReplayShelf* ReplayShelf::current() { return g_shelf; }
void ReplayShelf::use(ReplayShelf* shelf) { g_shelf = shelf; }

}  // namespace shell
