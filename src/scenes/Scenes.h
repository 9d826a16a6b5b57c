#pragma once
// Makes every scene of the game known by name to the scene manager.
namespace scenes {
void registerAll();
}
