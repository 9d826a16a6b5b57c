#pragma once
// The battle controller: prepares the battle's profile entries when the battle starts, keeps the
// kill score of both sides, shows reward effects for the player's kills, notices the end of the
// battle, decides the winner, pays the gold reward, counts the battle fought and shows the result
// panel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Graphic.h"
#include "progression/ProfileKeys.h"

namespace progression {
class ImageLoader;
}

namespace battle {

class WarTimer;

class FightManager final : public platform::Component {
public:
    // Fills the five card slots from the chosen deck when the battle starts.
    platform::Ref<progression::ImageLoader> IL;
    // Set by the clock or by a dead king; read by the periodic check.
    bool FightOver = false;
    // The result panel, hidden during the battle.
    platform::Ref<platform::GameObject> FightResult;
    // Played once at the game over.
    platform::Ref<platform::SoundSource> gameOverSound;
    // The battle music; its pitch rises during the battle.
    platform::Ref<platform::SoundSource> InGameSound;
    // The battle clock.
    platform::Ref<WarTimer> warTimer;
    // Shows the player's king picture, chosen by the profile entry "profileImg".
    platform::Ref<platform::ui::Image> profileimg;
    std::vector<std::string> profileimgs;
    // Reward effect templates; a kill shows two neighbours of them (at least 10 are needed).
    std::vector<platform::PrefabRef> InstantRewards;
    // The computer's card choice read by choosePlayersAI (not used in battle).
    std::vector<int> RedTeam;
    // Running kill counts of the blue and red side.
    platform::Ref<platform::ui::Text> BlueScore;
    platform::Ref<platform::ui::Text> RedScore;
    // Kill counts on the result panel.
    platform::Ref<platform::ui::Text> EnemieKilledPlayer1;
    platform::Ref<platform::ui::Text> EnemieKilledPlayer2;
    // The gold reward ("+" and the amount).
    platform::Ref<platform::ui::Text> rewardAmount;
    // The player's name.
    platform::Ref<platform::ui::Text> playerUserName;
    // Where the reward effects appear (its position and rotation).
    platform::Ref<platform::GameObject> InstantRewardsPos;
    // 1 until the game over has run.
    int executed = 1;

    // Advert requests made at the game over: show the rewarded advert (or start loading one), then
    // an interstitial (likewise). Bound by the scene to the advert component; unset does nothing.
    std::function<void()> showRewardedAdvert;
    std::function<void()> showInterstitialAdvert;
    // Shows the verdict on the battle screen just before the result panel appears and the
    // game-over sound plays (true: the player won). Bound by the scene; unset does nothing.
    std::function<void(bool playerWon)> showVerdict;

    // Counts a kill. `team` is the side tag of the fighter that died: "BlueWarriors" (or "RedKing")
    // scores for the red side, anything else for the blue side.
    void setScore(const std::string& team);
    // Shows two reward effects for a kill by the blue side.
    void setInstantReward();
    // Pays the end-of-battle gold: 100-289 to a winner ("Player1"), 130-249 otherwise.
    void setReward(const std::string& team);
    // Shows the profile picture of the player's king.
    void setPlayerKingMoodImage();
    // Run every 15 s: starts the game over once the clock ran out or the battle was marked over.
    void repetetiveOperations();
    // Run every 25 s from 9 s: the battle music plays 0.01 faster each time.
    void speedUpMusic();
    // The game over; only its first run does anything.
    platform::Routine gameOver();
    // Appends the stored "EnemieSpot1" ... "EnemieSpot5" to RedTeam.
    void choosePlayersAI();

    // The gold the battle starts with in the purse "goldInFight".
    static constexpr int kBattlePurse = progression::kBattlePurse;

protected:
    void Start() override;
};

}  // namespace battle
