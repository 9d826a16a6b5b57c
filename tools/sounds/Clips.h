#pragma once
// The recipes of the game's sound clips, by file name (without ".wav").
#include "Synth.h"

#include <functional>
#include <string>
#include <vector>

namespace sounds {

struct Clip {
    std::string name;
    std::function<Track()> make;
};

// Every clip the game ships.
const std::vector<Clip>& allClips();

}  // namespace sounds
