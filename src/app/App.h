#pragma once
// The brambleguard executable: command line, window or headless, and the script driver.

namespace app {
// Runs the game with these command-line arguments; returns the process exit status.
int run(int argc, char** argv);
}  // namespace app
