#pragma once
// Switches its object's music to another clip.
#include <memory>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"

namespace shell {

class ChangeMusic : public platform::Component {
public:
    std::shared_ptr<platform::audio::AudioClip> level2Music;
    platform::Ref<platform::SoundSource> source;

    // Plays level2Music on the object's own source (the level is not used).
    void onMusicPlay(int level);

protected:
    void Awake() override { source = getComponent<platform::SoundSource>(); }
};

}  // namespace shell
