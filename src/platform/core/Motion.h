#pragma once
// How much the screen may move, as the player chose: with reduced motion cameras do not shake,
// particles are fewer and fainter, and lights and buttons do not flash.
namespace platform {

class Motion {
public:
    static bool reduced() { return reduced_; }
    static void setReduced(bool on) { reduced_ = on; }
    // The share of particles an emitter sends out (all of them, or half with reduced motion).
    static float particleShare() { return reduced_ ? 0.5f : 1.0f; }

private:
    static inline bool reduced_ = false;
};

}  // namespace platform
