/*
 * Numbers start at 1 and rise across all kinds, never repeating.
 */
#include "platform/render/Registry.h"

namespace platform::registry {

unsigned long long nextOrder() {
    static unsigned long long made = 0;
    return ++made;
}

}  // namespace platform::registry
