#pragma once
// Makes every scene of the game known by name to the scene manager.
#include <filesystem>
#include <vector>

namespace scenes {
void registerAll();

// The folders below the data folder that the scenes write their files in (the village's save
// file); the game makes them and checks that they take writes before it starts.
std::vector<std::filesystem::path> foldersWritten();
}  // namespace scenes
