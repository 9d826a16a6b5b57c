#pragma once
// The start of a battle taken from the running game and given back to a battle played again:
// the generator's place in its sequence, the screen, the player's motion choice, the frame clock
// and the game's time as the battle's scene was built. And the recorded hand fed back frame by
// frame, so that a battle played again sees what the player's did, at the same frames.
#include <cstddef>

#include "app/HeadlessBattle.h"

namespace platform {
class Runtime;
}

namespace app {

// Where the running game stands now, as a battle's start (call it as the battle's scene is built).
BattleStart captureBattleStart(const platform::Runtime& runtime);

// Puts the game where `inputs` began: the generator at its seed and draws, the screen size, the
// motion choice, fixed frames with the frame clock and the game's time as recorded. Call it
// before the battle's scene is built.
void restoreBattleStart(platform::Runtime& runtime, const BattleInputs& inputs);

// The recorded events of a battle handed to the game before the frames they came before.
class RecordedHand {
public:
    // Hands events before frames up to, not including, `lastFrame` (all by default).
    explicit RecordedHand(const BattleInputs& inputs, long lastFrame = -1) : inputs_(inputs), lastFrame_(lastFrame) {}
    // Injects the events recorded before frame `frame` (0 is the first frame of the battle).
    void beforeFrame(long frame);

private:
    const BattleInputs& inputs_;
    long lastFrame_;
    size_t nextPointer_ = 0, nextKey_ = 0, nextBackground_ = 0;
};

}  // namespace app
