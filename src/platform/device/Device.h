#pragma once
// What the device itself offers the game outside its window: the folder where a user's data
// belongs, and the handlers for links and shared text.
#include <string>

#include "platform/core/Application.h"

namespace platform::device {

// The per-user data folder of the game (XDG on Linux, the app's internal storage on Android),
// created when missing; empty with `error` set when the device has none.
std::string userDataFolder(std::string& error);
// Links open with the device's handler and shared text goes to the clipboard.
Application::Bridge bridge();

}  // namespace platform::device
