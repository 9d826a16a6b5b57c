/*
 * Wires the presentation into the village. DressItem puts the overlay and effect components on an
 * item's root, fills in their templates and links both to the item script found there.
 * BuildSoundManager makes a holder object with a listener child and fills its clip fields through
 * a cache that lasts for the whole run.
 */
#include "village_overlays/ItemDressing.h"

#include <map>
#include <string>

#include "platform/core/Scene.h"
#include "village/BaseItemScript.h"
#include "village_overlays/ArrowFlight.h"
#include "village_overlays/EffectTemplates.h"
#include "village_overlays/OverlayTemplates.h"
#include "village_overlays/ParticlesScript.h"
#include "village_overlays/SoundManager.h"
#include "village_overlays/UIScript.h"

namespace village_overlays {

namespace {

// Clips are read once per run and shared by every visit to the village.
platform::audio::AudioClipPtr clip(const std::string& name) {
    static std::map<std::string, platform::audio::AudioClipPtr> loaded;
    // try_emplace puts an empty pointer under a new name, so loadAsset runs only on the first
    // request for it; whatever that load returned is kept, even nullptr.
    auto [it, added] = loaded.try_emplace(name);
    if (added) it->second = platform::audio::AudioClip::loadAsset(name);
    return it->second;
}

}  // namespace

void DressItem(platform::GameObject& root) {
    auto* ui = root.addComponent<UIScript>();
    ui->BaseItemSelectionUI = SelectionUITemplate();
    ui->BaseItemProgressUI = ProgressUITemplate();
    ui->BaseItemEnergyBarUI = EnergyBarUITemplate();
    ui->BaseItemCollectNotificationUI = CollectNotificationUITemplate();
    auto* particles = root.addComponent<ParticlesScript>();
    particles->DestructionParticle = DestructionParticleTemplate();
    particles->HitFlash = HitFlashTemplate();
    particles->Arrow = ArrowTemplate();
    particles->GoldCollectionParticle = GoldCollectionParticleTemplate();
    particles->ElixirCollectionParticle = ElixirCollectionParticleTemplate();
    // A root without a BaseItemScript still gets both components, but nothing is linked to them.
    if (auto* item = root.getComponent<BaseItemScript>()) {
        item->UI = ui;
        item->Particles = particles;
    }
}

SoundManager& BuildSoundManager(platform::Scene& scene) {
    platform::GameObject& holder = scene.createObject("SoundManager");
    auto* sounds = holder.addComponent<SoundManager>();
    sounds->AudioListener = &scene.createObject("AudioListener", &holder.transform());
    // Sounds are asked for by field name, not by asset name: "Collect" finds the clip loaded from
    // "coin", while "coin" itself finds nothing.
    sounds->BGM = clip("village_music");
    sounds->Tap1 = clip("tap");
    sounds->Tap2 = clip("tap2");
    sounds->TapOnItem = clip("tap_item");
    sounds->Collect = clip("coin");
    sounds->Yeah = clip("yeah");
    sounds->Sword = clip("sword_hit");
    sounds->Bow = clip("arrow_whoosh");
    return *sounds;
}

}  // namespace village_overlays
