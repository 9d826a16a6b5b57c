#pragma once
// The battle's shared vocabulary: object tags, object names, the two sides, and the small name
// tests the battle uses to recognise kinds of things by the words in their names.
#include <initializer_list>
#include <string>
#include <string_view>

namespace battle {

// Object tags.
inline constexpr const char* kFightManagerTag = "FightManager";
inline constexpr const char* kBlueKingTag = "BlueKing";
inline constexpr const char* kRedKingTag = "RedKing";
inline constexpr const char* kBlueWarriorsTag = "BlueWarriors";
inline constexpr const char* kRedWarriorsTag = "RedWarriors";
inline constexpr const char* kRadialProgressBarTag = "radialProgressBar";
inline constexpr const char* kSpellsProgressBarTag = "SpellsProgressBar";

// Object names.
inline constexpr const char* kCardManagerName = "CardManager";
inline constexpr const char* kTimerLabelName = "timerTxt";

// The two sides as the game over names the winner.
inline constexpr const char* kPlayer1 = "Player1";
inline constexpr const char* kPlayer2 = "Player2";

// The scene a battle runs in.
inline constexpr const char* kBattleSceneName = "Battle Arena2";

// The five spells, by their card names.
inline constexpr std::string_view kSpellNames[5] = {"LightningStrike", "ExplosionBomb2", "LightningExplosion",
                                                    "ExplosionBomb5", "DeathSkullSmoke"};

// The text in lower case (ASCII letters only; names are ASCII).
std::string toLower(std::string_view text);
// Whether text contains fragment.
bool contains(std::string_view text, std::string_view fragment);
// Whether text contains any of the fragments.
bool containsAny(std::string_view text, std::initializer_list<std::string_view> fragments);
// Whether the name is one of the five spells.
bool isSpellName(std::string_view name);

}  // namespace battle
