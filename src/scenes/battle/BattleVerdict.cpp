/*
 * Turns a battle's outcome, already decided by the caller, into the title, clip name and reason;
 * the kill counts only supply text.
 */
#include "scenes/battle/BattleVerdict.h"

#include <string>

namespace scenes::battle {

Verdict verdictFor(bool playerWon, bool redKingFell, bool blueKingFell, int playerKills, int computerKills) {
    Verdict v;
    v.title = playerWon ? "VICTORY" : "DEFEAT";
    v.clip = playerWon ? "victory" : "defeat";
    // The player's count comes first, so a loss can read "24 to 83".
    const std::string kills = std::to_string(playerKills) + " to " + std::to_string(computerKills);
    // When the kills decided against the king that fell, the reason says so.
    if (blueKingFell && !redKingFell && playerWon)
        v.reason = "Your king fell, but you won on kills: " + kills;
    else if (redKingFell && !blueKingFell && !playerWon)
        v.reason = "The red king fell, but you lost on kills: " + kills;
    else if (redKingFell && blueKingFell)
        v.reason = "Both kings fell";
    else if (redKingFell)
        v.reason = "The red king fell";
    else if (blueKingFell)
        v.reason = "The blue king fell";
    else
        v.reason = "Time ran out";
    // A lone fallen king whose side also lost passes both kills tests and gets the plain reason.
    return v;
}

}  // namespace scenes::battle
