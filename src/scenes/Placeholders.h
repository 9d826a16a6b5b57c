#pragma once
// Scenes whose play is still to come: a titled screen with a way back to the menu, so the flow
// between scenes can already be driven.
#include <string>

namespace scenes {
void registerPlaceholderScene(const std::string& name, const std::string& title);
}
