/*
 * Puts a second clip on the object's own source and plays it.
 */
#include "shell/ChangeMusic.h"

namespace shell {

void ChangeMusic::OnMusicPlay(int /*level*/) {
    if (!source) return;
    source->clip = level2Music;
    source->Play();
}

}  // namespace shell
