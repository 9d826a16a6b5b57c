/*
 * Sets the new clip before Play, and does nothing without a source.
 */
#include "shell/ChangeMusic.h"

namespace shell {

void ChangeMusic::onMusicPlay(int /*level*/) {
    if (!source) return;
    source->clip = level2Music;
    source->Play();
}

}  // namespace shell
