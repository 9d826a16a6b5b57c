/*
 * Plays every sound on a new source component and records it in _sources. A sound played once also
 * starts a RemoveWhenPlayed coroutine that takes its source away after the clip's length, while a
 * looping one has no timer and stays until StopAllSounds. The overloads taking a name look the
 * clip up with ClipNamed first.
 */
#include "village_overlays/SoundManager.h"

#include <algorithm>

#include "platform/core/Scene.h"

platform::SoundSource* SoundManager::PlaySound(const platform::audio::AudioClipPtr& clip, bool loop, bool music) {
    if (!clip) return nullptr;
    // Without a listener object the sources go on the manager's own object, which is why
    // StopAllSounds also walks _sources.
    platform::GameObject& carrier = AudioListener ? *AudioListener : gameObject();
    auto* source = carrier.addComponent<platform::SoundSource>();
    source->clip = clip;
    source->loop = loop;
    source->music = music;
    source->Play();
    _sources.emplace_back(source);
    if (!loop) startCoroutine(RemoveWhenPlayed(source, clip->length()));
    return source;
}

void SoundManager::PlaySound(const std::string& clip) { PlaySound(ClipNamed(clip), false); }

void SoundManager::PlayMusic(const std::string& clip) { PlaySound(ClipNamed(clip), true, true); }

void SoundManager::StopAllSounds() {
    // Every source is removed below, so the pending removals have nothing left to wait for.
    stopAllCoroutines();
    std::vector<platform::SoundSource*> sources;
    if (AudioListener) sources = AudioListener->getComponents<platform::SoundSource>();
    for (const auto& source : _sources) {
        // A source found on the listener is usually in _sources too; the search keeps it from
        // being removed twice.
        if (source && std::find(sources.begin(), sources.end(), source.get()) == sources.end()) {
            sources.push_back(source.get());
        }
    }
    for (platform::SoundSource* source : sources) Remove(*source);
    _sources.clear();
}

platform::Routine SoundManager::RemoveWhenPlayed(platform::Ref<platform::SoundSource> source, float seconds) {
    co_await platform::WaitForSeconds(seconds);
    // The source may have been destroyed during the wait.
    if (!source) co_return;
    Remove(*source);
    std::erase(_sources, source);
}

// Silent at once; the component itself goes at the end of the frame.
void SoundManager::Remove(platform::SoundSource& source) {
    source.Stop();
    scene().destroy(source);
}

platform::audio::AudioClipPtr SoundManager::ClipNamed(const std::string& name) const {
    // Names match exactly, case included, and a new clip field needs its own row here to be
    // playable by name.
    const std::pair<const char*, const platform::audio::AudioClipPtr*> clips[] = {
        {"BGM", &BGM},         {"Tap1", &Tap1}, {"Tap2", &Tap2},   {"TapOnItem", &TapOnItem},
        {"Collect", &Collect}, {"Yeah", &Yeah}, {"Sword", &Sword}, {"Bow", &Bow},
    };
    for (const auto& [field, clip] : clips) {
        if (name == field) return *clip;
    }
    return nullptr;
}

std::vector<platform::SoundSource*> SoundManager::PlayingSources() const {
    std::vector<platform::SoundSource*> playing;
    for (const auto& source : _sources) {
        if (source && source->isPlaying()) playing.push_back(source.get());
    }
    return playing;
}
