#include "battle/FightManager.h"

#include "platform/core/Saturating.h"
#include "platform/ui/PanelController.h"

#include <string>

#include "battle/BattleNames.h"
#include "battle/WarTimer.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/ImageLoader.h"
#include "progression/ProfileKeys.h"
#include "progression/WarGameManager.h"

namespace battle {

using platform::PlayerPrefs;
using progression::kEnemieKilledPlayer1Key;
using progression::kEnemieKilledPlayer2Key;

void FightManager::Start() {
    registerMethod("repetetiveOperations", [this] { repetetiveOperations(); });
    registerMethod("speedUpMusic", [this] { speedUpMusic(); });
    registerMethod("SetPlayerKingMoodImg", [this] { setPlayerKingMoodImage(); });
    registerMethod("choosePlayersAI", [this] { choosePlayersAI(); });
    registerRoutine("GameOver", [this] { return gameOver(); });

    if (IL) IL->setBattleCards();
    {
        // The battle's purse and both kill counters start together.
        PlayerPrefs::Batch battleStart;
        PlayerPrefs::SetInt(progression::kGoldInFightKey, kBattlePurse);
        PlayerPrefs::SetInt(kEnemieKilledPlayer1Key, 0);
        PlayerPrefs::SetInt(kEnemieKilledPlayer2Key, 0);
    }
    if (PlayerPrefs::HasKey(progression::kPlayerUserNameKey) && playerUserName)
        playerUserName->setText(PlayerPrefs::GetString(progression::kPlayerUserNameKey));
    setPlayerKingMoodImage();
    invokeRepeating("speedUpMusic", 9.0f, 25.0f);
    invokeRepeating("repetetiveOperations", 15.0f, 15.0f);
}

void FightManager::setPlayerKingMoodImage() {
    if (!PlayerPrefs::HasKey(progression::kProfileImgKey) || !profileimg) return;
    const int index = PlayerPrefs::GetInt(progression::kProfileImgKey);
    if (index >= 0 && index < static_cast<int>(profileimgs.size())) profileimg->sprite = profileimgs[index];
}

void FightManager::speedUpMusic() {
    if (InGameSound) InGameSound->setPitch(InGameSound->pitch + 0.01f);
}

void FightManager::repetetiveOperations() {
    const bool clockRanOut = warTimer && warTimer->CTime() <= 0.0f;
    if (clockRanOut || FightOver) startCoroutine(gameOver(), "GameOver");
}

void FightManager::setScore(const std::string& team) {
    if (team == kBlueWarriorsTag || team == kRedKingTag) {
        const int kills = platform::saturatingAdd(PlayerPrefs::GetInt(kEnemieKilledPlayer2Key), 1);
        PlayerPrefs::SetInt(kEnemieKilledPlayer2Key, kills);
        if (RedScore) RedScore->setText(std::to_string(kills));
        return;
    }
    const int kills = platform::saturatingAdd(PlayerPrefs::GetInt(kEnemieKilledPlayer1Key), 1);
    PlayerPrefs::SetInt(kEnemieKilledPlayer1Key, kills);
    if (BlueScore) BlueScore->setText(std::to_string(kills));
    setInstantReward();
}

// Two neighbouring reward effects pop up; the profile's gold does not change. While the battle
// runs, the reward label counts the player's kills ("+3" after the third); once the game over has
// paid the gold reward the label keeps showing that reward.
void FightManager::setInstantReward() {
    const int k = platform::Random::Range(0, 9);
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    if (InstantRewardsPos) {
        position = InstantRewardsPos->transform().position();
        rotation = InstantRewardsPos->transform().rotation();
    }
    for (int i = k; i <= k + 1; ++i) {
        if (i < static_cast<int>(InstantRewards.size()) && InstantRewards[i])
            scene().instantiate(InstantRewards[i], position, rotation);
    }
    if (rewardAmount && executed == 1)
        rewardAmount->setText("+" + std::to_string(PlayerPrefs::GetInt(kEnemieKilledPlayer1Key)));
}

void FightManager::setReward(const std::string& team) {
    const int gold = PlayerPrefs::GetInt(progression::kGoldKey);
    const int amount = team == kPlayer1 ? platform::Random::Range(100, 290) : platform::Random::Range(130, 250);
    PlayerPrefs::SetInt(progression::kGoldKey, platform::saturatingAdd(gold, amount));
    if (rewardAmount) rewardAmount->setText("+" + std::to_string(amount));
}

platform::Routine FightManager::gameOver() {
    if (executed == 1) {
        FightOver = true;
        executed = 0;
        const int k1 = PlayerPrefs::GetInt(kEnemieKilledPlayer1Key);
        const int k2 = PlayerPrefs::GetInt(kEnemieKilledPlayer2Key);
        std::string winner = kPlayer2;  // a tie is a loss
        {
            // The result is one event: the win and the gold are saved together or not at all.
            // (The batch ends before the routine waits, so it never spans two frames.)
            PlayerPrefs::Batch result;
            // Every battle played to its result counts as one fought (the achievement "fight").
            PlayerPrefs::SetInt(progression::kFightKey, PlayerPrefs::GetInt(progression::kFightKey) + 1);
            if (k1 > k2) {
                PlayerPrefs::SetInt(progression::kWinsKey,
                                    platform::saturatingAdd(PlayerPrefs::GetInt(progression::kWinsKey), 1));
                winner = kPlayer1;
            }
            setReward(winner);
        }
        // The result panel names each side's victims crosswise.
        if (EnemieKilledPlayer2) EnemieKilledPlayer2->setText(std::to_string(k1));
        if (EnemieKilledPlayer1) EnemieKilledPlayer1->setText(std::to_string(k2));
        if (showVerdict) showVerdict(winner == kPlayer1);
        // The result panel pops in with its panel controller (or just switches when it has none).
        if (FightResult) platform::ui::PanelController::toggleOf(*FightResult);
        if (gameOverSound) gameOverSound->Play();
        progression::WarGameManager::matchEstablished = true;
        if (showRewardedAdvert) showRewardedAdvert();
        if (showInterstitialAdvert) showInterstitialAdvert();
    }
    co_await platform::EndOfFrame{};
}

void FightManager::choosePlayersAI() {
    for (int spot = 1; spot <= 5; ++spot) RedTeam.push_back(PlayerPrefs::GetInt(progression::enemieSpotKey(spot)));
}

}  // namespace battle
