#pragma once
// What the result panel leads with: VICTORY or DEFEAT (kills decide; a tie is a defeat), why the
// battle ended, and the stinger that plays with it.
#include <string>

namespace scenes::battle {

struct Verdict {
    std::string title;   // "VICTORY" or "DEFEAT"
    std::string reason;  // "The red king fell", "The blue king fell", "Both kings fell", "Time ran out",
                         // or why the kills went against the king that fell ("Your king fell, but
                         // you won on kills: 83 to 24")
    std::string clip;    // "victory" or "defeat"
};

// The verdict of a battle the player won or not, ended by the kings that fell (or by the clock
// when neither did), with the kills of the player and of the computer.
Verdict verdictFor(bool playerWon, bool redKingFell, bool blueKingFell, int playerKills, int computerKills);

}  // namespace scenes::battle
