#include "app/App.h"

#include <cstdio>

namespace app {
int run(int, char**) {
    std::fprintf(stderr, "brambleguard: not ready yet\n");
    return 2;
}
}  // namespace app
