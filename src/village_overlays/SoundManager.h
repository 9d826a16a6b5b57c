#pragma once
// The village's sound player: each sound plays on a source of its own, added to the
// AudioListener object, so sounds overlap freely. A sound that does not loop is removed once its
// clip has played (its length in seconds of game time); the looping music stays until every
// sound is stopped. Entering either mode stops everything; the home village then starts BGM.
// Without a sound device the sources play in silence and keep their state, so a test sees which
// clips play.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "village/VillagePresentation.h"

class SoundManager final : public VillageSounds {
public:
    // --- set in the scene --------------------------------------------------------------------------
    // The object that carries the listener and the sources of the sounds playing.
    platform::Ref<platform::GameObject> AudioListener;
    platform::audio::AudioClipPtr BGM;
    platform::audio::AudioClipPtr Tap1;
    platform::audio::AudioClipPtr Tap2;
    platform::audio::AudioClipPtr TapOnItem;
    platform::audio::AudioClipPtr Collect;
    platform::audio::AudioClipPtr Yeah;
    platform::audio::AudioClipPtr Sword;
    platform::audio::AudioClipPtr Bow;

    // Plays a clip once or looping on a new source; nothing (and nullptr) without a clip.
    platform::SoundSource* PlaySound(const platform::audio::AudioClipPtr& clip, bool loop, bool music = false);
    // Plays one of the clips above by its field's name ("Tap1", "Collect", ...) once; an unknown
    // name plays nothing.
    void PlaySound(const std::string& clip) override;
    // Plays one of the clips above looping.
    void PlayMusic(const std::string& clip) override;
    // Stops and removes every source of the AudioListener object, the music included.
    void StopAllSounds() override;

    // The clip held in the field of that name, or nullptr.
    platform::audio::AudioClipPtr ClipNamed(const std::string& name) const;
    // The sources playing now, oldest first.
    std::vector<platform::SoundSource*> PlayingSources() const;

private:
    platform::Routine RemoveWhenPlayed(platform::Ref<platform::SoundSource> source, float seconds);
    void Remove(platform::SoundSource& source);

    std::vector<platform::Ref<platform::SoundSource>> _sources;
};
