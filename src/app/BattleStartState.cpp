/*
 * Takes down the conditions a battle starts under, restores them for a second playing, and feeds
 * the recorded input back. captureBattleStart and restoreBattleStart mirror each other, so a value
 * added to one needs its place in the other. Once the start is restored and the scene is built,
 * RecordedHand runs before each frame and injects what was recorded for it. The random generator,
 * screen, motion and time they touch are shared by the whole process.
 */
#include "app/BattleStartState.h"

#include "platform/core/Application.h"
#include "platform/core/Motion.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Screen.h"

namespace app {

BattleStart captureBattleStart(const platform::Runtime& runtime) {
    const platform::Time::State& t = platform::Time::state();
    BattleStart start;
    start.drawn = platform::Random::drawn();
    start.screenWidth = platform::Screen::width();
    start.screenHeight = platform::Screen::height();
    start.reducedMotion = platform::Motion::reduced();
    start.frameClock = runtime.frameClockSeconds();
    start.clock = t;
    return start;
}

void restoreBattleStart(platform::Runtime& runtime, const BattleInputs& inputs) {
    const BattleStart& start = inputs.start;
    platform::Random::InitState(inputs.seed, start.drawn);
    platform::Screen::setSize(start.screenWidth, start.screenHeight);
    platform::Motion::setReduced(start.reducedMotion);
    // Fixed frames at the battle's own rate make each step independent of how fast the machine
    // runs.
    runtime.setFrameRate(kBattleFrameRate);
    runtime.setFixedFrames(true);
    runtime.startFrameClockAt(start.frameClock);
    platform::Time::State& t = platform::Time::state();
    // Assigning the recorded clock overwrites the whole time state, so the fixed step in force is
    // saved first and put back after it.
    const double fixedStep = t.fixedDeltaTime;
    t = start.clock;
    t.fixedDeltaTime = fixedStep;
    t.inFixedStep = false;
}

// Moves three cursors forward through the recorded lists, so each event is injected once; the
// lists must be in frame order. With pointer events at frames 3, 3 and 5, the call for frame 3
// injects two and stops at the third. Within a frame, pointer events go first, then keys, then
// background switches.
void RecordedHand::beforeFrame(long frame) {
    using platform::Input;
    // A negative `lastFrame_` means no limit.
    if (lastFrame_ >= 0 && frame >= lastFrame_) return;
    for (; nextPointer_ < inputs_.pointer.size() && inputs_.pointer[nextPointer_].frame <= frame; ++nextPointer_) {
        const PointerInput& p = inputs_.pointer[nextPointer_];
        const auto kind =
            p.move ? Input::PointerEvent::Move : (p.down ? Input::PointerEvent::Down : Input::PointerEvent::Up);
        Input::injectPointer(p.finger, kind, p.at, p.mouse);
    }
    for (; nextKey_ < inputs_.keys.size() && inputs_.keys[nextKey_].frame <= frame; ++nextKey_)
        Input::injectKey(inputs_.keys[nextKey_].key, inputs_.keys[nextKey_].down);
    for (; nextBackground_ < inputs_.background.size() && inputs_.background[nextBackground_] <= frame;
         ++nextBackground_)
        platform::Application::enterBackground();
}

}  // namespace app
