#pragma once
// One card battle played headless in this process, from its first frame to its result, on the
// simulated clock at 60 frames a second: a first start's profile in a fresh data folder, the
// given deck as the chosen one (and the other cards' upgrades), the game's clocks and random
// numbers where the battle began, the computer on its own side and the player's hand driven by a
// policy or by the events of a replay. The game keeps class-wide state, so a process plays
// one battle (the tournament starts one process per battle).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/BattleDeck.h"
#include "app/PlayerPolicy.h"
#include "platform/core/Time.h"

namespace platform {
class Runtime;
class Scene;
}  // namespace platform

namespace app {

// A key pressed or released before a battle's frame.
struct KeyInput {
    long frame = 0;
    std::string key;  // its name, as platform::Input knows it
    bool down = true;
};

// Where the battle's clocks stood as it began. A battle played headless from its first frame
// starts from the defaults; one the player entered from the menu starts where the game stood.
struct BattleStart {
    uint64_t drawn = 0;      // random numbers drawn from the seed before the battle's first frame
    int screenWidth = 1200;  // the screen the pointer events are in
    int screenHeight = 540;
    bool reducedMotion = false;   // the player's choice (no camera shakes) as the battle began
    double frameClock = 0.0;      // the frame clock's reading the first frame counts from
    platform::Time::State clock;  // the game's time (its fixed step is the engine's own)
};

// What decides a battle: the seed, the deck and the player's pointer events.
struct BattleInputs {
    uint64_t seed = 1;
    BattleDeck deck;
    std::vector<PointerInput> pointer;  // in frame order
    std::vector<KeyInput> keys;         // in frame order
    std::vector<long> background;       // frames before which the game left the player's sight
    BattleStart start;
    CardUpgrades otherUpgrades;  // upgrades bought for cards outside the deck
};

// How a battle ended.
struct BattleOutcome {
    bool playerWon = false;
    int playerKills = 0;    // red fighters the player's side killed
    int computerKills = 0;  // blue fighters the computer's side killed
    long frames = 0;
    double seconds = 0.0;   // simulated
    uint64_t hash = 0;      // the state hash at the result
    bool finished = false;  // false: no result within the longest battle
    bool left = false;      // the player left the battle before its result (a defeat)
};

// The frame rate of headless battles.
inline constexpr double kBattleFrameRate = 60.0;
// A battle that has no result after this many simulated seconds is given up (its clock runs 7:30).
inline constexpr double kLongestBattleSeconds = 600.0;

// Plays the battle with the player's side played by `policy` (its seed is the battle's); the
// pointer events it made are put in `recorded`. Nothing, with the reason in `error`, when the
// battle cannot be set up.
std::optional<BattleOutcome> playBattle(uint64_t seed, const BattleDeck& deck, PolicyKind policy,
                                        std::vector<PointerInput>& recorded, std::string& error);

// Someone watching a battle as it plays (a window showing a replay).
class BattleWatcher {
public:
    virtual ~BattleWatcher() = default;
    // Called once the battle's runtime exists, before its first frame; false ends the battle.
    virtual bool begin(platform::Runtime& runtime) = 0;
    // Called after each frame; false ends the battle there.
    virtual bool afterFrame(long frame) = 0;
    // Called once the battle is over (or ended), before its runtime goes.
    virtual void end(const BattleOutcome& outcome) = 0;
};

// True once the battle in `scene` has its result decided and stored (its game over has run).
bool battleAtResult(platform::Scene& scene);

// Plays the battle again from its inputs (a replay), shown to `watcher` when one is given.
std::optional<BattleOutcome> replayBattle(const BattleInputs& inputs, std::string& error,
                                          BattleWatcher* watcher = nullptr);

}  // namespace app
