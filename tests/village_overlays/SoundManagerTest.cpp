// The village's sounds: each on a source of its own on the AudioListener object, a short one
// removed once its clip has played on the game clock, the music looping at home until a raid
// stops everything at once.
#include <memory>

#include "OverlayFixture.h"
#include "village_overlays/SoundManager.h"

namespace {

using platform::audio::AudioClip;

std::shared_ptr<AudioClip> silence(const std::string& name, double seconds) {
    platform::audio::PcmData pcm;
    pcm.sampleRate = 8000;
    pcm.samples.assign(static_cast<size_t>(seconds * pcm.sampleRate), 0);
    return std::make_shared<AudioClip>(name, std::move(pcm));
}

class SoundManagerTest : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        platform::GameObject& holder = runtime->scene().createObject("SoundManager");
        player = holder.addComponent<SoundManager>();
        player->AudioListener = &runtime->scene().createObject("AudioListener", &holder.transform());
        player->BGM = silence("village_music", 20.0);
        player->Collect = silence("coin", 0.5);
        player->Tap1 = silence("tap", 0.1);
        player->Yeah = silence("yeah", 0.8);
        manager().links.sounds = player;
    }
    // The clips of the sources on the AudioListener that play, oldest first.
    std::vector<std::string> playing() {
        std::vector<std::string> names;
        for (platform::SoundSource* s : player->PlayingSources())
            names.push_back(s->clip->name() + (s->loop ? " loop" : ""));
        return names;
    }
    size_t sourcesOnListener() { return player->AudioListener->getComponents<platform::SoundSource>().size(); }

    SoundManager* player = nullptr;
};

// What the village asks to hear is played by the player the scene handed it.
TEST_F(SoundManagerTest, TheVillagesSoundsPlayThroughTheHandedPlayer) {
    manager().effects().playSound("Yeah");
    EXPECT_EQ(playing(), (std::vector<std::string>{"yeah"}));
}

TEST_F(SoundManagerTest, AShortSoundIsRemovedOnceItsClipHasPlayed) {
    player->PlaySound(player->Collect, false);
    player->PlaySound("Tap1");
    EXPECT_EQ(playing(), (std::vector<std::string>{"coin", "tap"}));
    EXPECT_EQ(sourcesOnListener(), 2u);
    run(0.2);
    EXPECT_EQ(playing(), (std::vector<std::string>{"coin"}));
    EXPECT_EQ(sourcesOnListener(), 1u);
    run(0.35);
    EXPECT_TRUE(playing().empty());
    EXPECT_EQ(sourcesOnListener(), 0u);
}

TEST_F(SoundManagerTest, WithoutAClipOrWithAnUnknownNameNothingPlays) {
    EXPECT_EQ(player->PlaySound(nullptr, false), nullptr);
    player->PlaySound("Sword");  // no clip set in this test
    player->PlaySound("Trumpet");
    player->PlayMusic("");
    EXPECT_EQ(sourcesOnListener(), 0u);
}

TEST_F(SoundManagerTest, TheMusicLoopsAtHomeAndARaidStopsEverythingAtOnceWithNoMusic) {
    manager().modes().enterHome();
    windows->runTransition();
    EXPECT_EQ(playing(), (std::vector<std::string>{"village_music loop"}));
    run(25.0);  // longer than the clip: the music stays
    EXPECT_EQ(playing(), (std::vector<std::string>{"village_music loop"}));

    player->PlaySound(player->Collect, false);
    EXPECT_EQ(playing(), (std::vector<std::string>{"village_music loop", "coin"}));
    manager().modes().enterRaid();
    EXPECT_TRUE(playing().empty());
    windows->runTransition();
    run(0.1);
    EXPECT_TRUE(playing().empty());
    EXPECT_EQ(sourcesOnListener(), 0u);

    // A troop placed in the raid cheers; home again, the music starts afresh.
    manager().selection().onTapGround(CameraEvent{glm::vec3(3.0f, 0.0f, 3.0f), {}});
    EXPECT_EQ(playing(), (std::vector<std::string>{"yeah"}));
    manager().modes().enterHome();
    EXPECT_EQ(playing(), (std::vector<std::string>{"village_music loop"}));
    windows->runTransition();
    EXPECT_EQ(playing(), (std::vector<std::string>{"village_music loop"}));
}

TEST_F(SoundManagerTest, SoundsOverlapWithoutLimit) {
    for (int i = 0; i < 12; ++i) player->PlaySound("Tap1");
    EXPECT_EQ(playing().size(), 12u);
}

}  // namespace
