#pragma once
// The village's own texts that stored profiles, catalogues, scenes and logs see. Stored profiles
// hold the resource keys under these exact spellings: a text here never changes.
#include <string_view>

namespace village {

// --- the settings store: the player's resources outlive a restart ------------------------------
inline constexpr std::string_view kGoldKey = "villageGold";
inline constexpr std::string_view kElixirKey = "villageElixir";
inline constexpr std::string_view kDiamondKey = "villageDiamonds";

// --- the resources as the catalogue's products and the windows' panels name them ---------------
inline constexpr std::string_view kGoldName = "gold";
inline constexpr std::string_view kElixirName = "elixir";
inline constexpr std::string_view kDiamondName = "diamond";

// --- kinds of the item catalogue the village's rules single out --------------------------------
inline constexpr std::string_view kWallKind = "Wall";
inline constexpr std::string_view kArmyCampKind = "ArmyCamp";
inline constexpr std::string_view kBuilderHutKind = "BuilderHut";

// --- the raid overlay's counters ------------------------------------------------------------------
inline constexpr std::string_view kSwordManCounter = "SwordManCounter";
inline constexpr std::string_view kArcherCounter = "ArcherCounter";

// --- clips the village core asks for ----------------------------------------------------------------
inline constexpr std::string_view kHomeMusic = "BGM";
inline constexpr std::string_view kDeploySound = "Yeah";

// --- log lines ----------------------------------------------------------------------------------------
inline constexpr std::string_view kRaidWonLog = "Raid won";
inline constexpr std::string_view kRaidLostLog = "Raid lost";
inline constexpr std::string_view kBuildersBusyLog = "All builders are busy!";

// --- the villages the game carries (see BuiltInVillages.h) ----------------------------------------
inline constexpr std::string_view kDefaultVillageId = "default";
inline constexpr std::string_view kEnemyVillageId = "enemy";

}  // namespace village
