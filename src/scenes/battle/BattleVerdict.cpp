/*
 * Turns a battle's outcome into the result's title, reason and clip name.
 */
#include "scenes/battle/BattleVerdict.h"

namespace scenes::battle {

Verdict verdictFor(bool playerWon, bool redKingFell, bool blueKingFell) {
    Verdict v;
    v.title = playerWon ? "VICTORY" : "DEFEAT";
    v.clip = playerWon ? "victory" : "defeat";
    // Comes first because either single-king test below would also match when both fell.
    if (redKingFell && blueKingFell)
        v.reason = "Both kings fell";
    else if (redKingFell)
        v.reason = "The red king fell";
    else if (blueKingFell)
        v.reason = "The blue king fell";
    else
        v.reason = "Time ran out";
    return v;
}

}  // namespace scenes::battle
