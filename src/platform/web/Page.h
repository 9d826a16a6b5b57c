#pragma once
// The game's life inside a browser's page: the page's frame clock drives the frame loop, the
// page's own script (page/loader.js) shows the loading bar, messages over the game and the
// "turn your phone" sign, and keeps the data folder in the browser's persistent storage. The
// game code never sees any of it; the executable's entry point hands its frame to runFrames().
#include <functional>
#include <string>

namespace platform::web {

// True when the game runs in a browser's page; false under Node (a headless run in a terminal).
bool inPage();

// Hands the frame loop to the page: `frame` runs once for each frame the browser draws, except
// while the page holds the game (hidden, or a phone held upright), until it returns false; `end`
// then runs once. Never returns: the browser unwinds the caller without ending it, so that the
// caller's locals (the runtime, the store, the window) live on between frames.
void runFrames(std::function<bool()> frame, std::function<void()> end);

// Tells the page that the game has drawn its first frame (the loading bar goes away).
void firstFrameShown();

// Shows a message over the game (and writes it to the log), as for a failure the player must see.
void showMessage(const std::string& text);

// Tells the page that the run has ended with this exit status (0 done, 1 a script line failed,
// 4 progress lost): the page shows that the game has ended, and a test reads the status.
void runEnded(int status);

// Seconds of running time of the page: the time it was shown and not holding the game. The game's
// clock in the page, so that a hidden page's game stands still and resumes where it was.
double runningSeconds();

}  // namespace platform::web
