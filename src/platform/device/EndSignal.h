#pragma once
// The device asking the game to end (SIGTERM when the system stops it, SIGINT from a terminal),
// turned into a flag the frame loop reads, so the game ends as if the player had quit: the last
// moments are stored and the store is closed properly.
namespace platform::device {

// Catches the end signals from now on (before the window opens, so the window keeps them too).
void catchEndSignals();
// True once an end signal has arrived.
bool endSignalled();

}  // namespace platform::device
