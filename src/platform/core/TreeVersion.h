#pragma once
// A counter that moves on whenever the shape of any scene's tree may have changed: a component
// attached, enabled or disabled, an object switched on or off in the hierarchy, given another
// parent or another place among its siblings, or destroyed. What is cached about the tree (the
// UI's graphics in hit-test order) keeps the value it was gathered at and gathers again once the
// counter has moved. Scenes live on the game loop's thread, and so does the counter.
#include <cstdint>

namespace platform {

class TreeVersion {
public:
    // The current value.
    static uint64_t current() { return value_; }
    // Called where the tree changes.
    static void bump() { ++value_; }

private:
    static inline uint64_t value_ = 1;
};

}  // namespace platform
