#pragma once
// The scenes of the game, by the names under which they are loaded.
namespace shell {
inline constexpr const char* kMainMenu = "Main Menu";
inline constexpr const char* kBattleArena = "Battle Arena2";
inline constexpr const char* kVillage = "mainScene v3_0 landScape";
inline constexpr const char* kRunner = "Runner";
}  // namespace shell
