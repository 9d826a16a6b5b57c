#pragma once
// The tags the runner's objects find each other by.
namespace runner {
inline constexpr const char* kRunnerTag = "SnakeMain";
inline constexpr const char* kMatchManagerTag = "MatchManager";
inline constexpr const char* kEnemiesTag = "Enemies";
inline constexpr const char* kCoinTag = "Coin";
inline constexpr const char* kEndOfRoadTag = "EndOfRoad";
inline constexpr const char* kGameControllerTag = "GameController";
}  // namespace runner
