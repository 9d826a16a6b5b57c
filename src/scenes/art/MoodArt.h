#pragma once
// The king's seven moods, painted at run time: a crowned, bearded face whose brows, eyes and mouth
// tell the mood, on a round medallion. The profile's mood picker, the profile panel and the
// battle's king portrait show them.
#include <cstddef>
#include <string_view>

#include "platform/gfx/Image.h"

namespace scenes {

// Pixel size of a mood picture (square).
inline constexpr int kMoodArtSize = 256;

// Paints the king in mood 0..6 (confused, smiling, surprised, angry, winking, mean, crying);
// any other index paints mood 0.
platform::gfx::Image paintMoodArt(int moodIndex);

// Registers each mood's picture in the sprite library twice: under the name the chosen picture is
// recognised by ("king_mood_tricky") and under the mood button's picture name ("Wink"). Painted
// the first time something draws them; registering again does nothing.
void registerMoodArt();

}  // namespace scenes
