/*
 * Copies the component's public fields into its inner source on Play, so edits to clip, volume or
 * loop are heard from the next Play on.
 */
#include "platform/audio/SoundSource.h"

namespace platform {

void SoundSource::Play() {
    if (source_.clip() != clip) source_.setClip(clip);
    source_.setPitch(pitch);
    source_.setVolume(volume);
    source_.setLoop(loop);
    source_.play();
}

void SoundSource::Stop() { source_.stop(); }

void SoundSource::setPitch(float p) {
    pitch = p;
    source_.setPitch(p);
}

void SoundSource::OnEnable() {
    if (playOnAwake) Play();
}

void SoundSource::OnDisable() { source_.stop(); }

}  // namespace platform
