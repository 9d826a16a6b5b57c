/*
 * Plays a component's clip through its own audio source, handing over the public fields each time
 * playback starts. Enabled components are listed in one shared list, which a change of the
 * player's volumes walks.
 */
#include "platform/audio/SoundSource.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {
// The sources enabled now, so that a change of volume reaches what plays.
std::vector<SoundSource*>& enabledSources() {
    static std::vector<SoundSource*> sources;
    return sources;
}
}  // namespace

void SoundSource::setVolumes(float musicVolume, float soundVolume) {
    musicVolume_ = std::clamp(musicVolume, 0.0f, 1.0f);
    soundVolume_ = std::clamp(soundVolume, 0.0f, 1.0f);
    // Music with its own volume 0.5 and a music volume of 0.4 plays at 0.2.
    for (SoundSource* s : enabledSources()) s->source_.setVolume(s->playedVolume());
}

void SoundSource::Play() {
    if (source_.clip() != clip) source_.setClip(clip);
    source_.setPitch(pitch);
    source_.setVolume(playedVolume());
    source_.setLoop(loop);
    source_.play();
}

void SoundSource::Stop() { source_.stop(); }

void SoundSource::setPitch(float p) {
    pitch = p;
    source_.setPitch(p);
}

void SoundSource::OnEnable() {
    enabledSources().push_back(this);
    if (playOnAwake) Play();
}

void SoundSource::OnDisable() {
    // The list holds plain pointers, so a component must leave it when disabled.
    std::erase(enabledSources(), this);
    source_.stop();
}

}  // namespace platform
