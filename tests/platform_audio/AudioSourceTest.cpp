// Sources playing clips, with a device (OpenAL's null output) and in silence without one.
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace platform::audio;

namespace {
// OpenAL's output into nothing, unless the caller chose a driver (read when OpenAL starts, so
// before any test runs).
const bool kNullOutput = (setenv("ALSOFT_DRIVERS", "null", 0), true);

// clipOf(2.0) gives 16000 equal samples at 8000 a second. The channel count stays at its default,
// and the tests rely on the clip lasting exactly the seconds asked for.
std::shared_ptr<AudioClip> clipOf(double seconds) {
    PcmData pcm;
    pcm.sampleRate = 8000;
    pcm.samples.assign(static_cast<size_t>(seconds * 8000), 1000);
    return std::make_shared<AudioClip>("beep", pcm);
}

// Counts lines, not matches, so a line that holds the text twice still counts once.
int linesContaining(const std::string& text) {
    const auto& all = platform::logsink::all();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// Puts the audio system into its silent state before each test by asking for a device that does
// not exist. Time for silent sources then moves by AudioSystem::advance(), so the tests need no
// real waiting.
class SilentAudio : public ::testing::Test {
protected:
    void SetUp() override {
        platform::logsink::setEchoToStderr(false);
        // Whatever an earlier test left open is closed first, so the open below is a fresh attempt
        // and its failure leaves no older device in use.
        AudioSystem::close();
        AudioOptions o;
        o.deviceName = "no such sound card";
        ASSERT_FALSE(AudioSystem::open(o));
    }
    void TearDown() override { platform::logsink::setEchoToStderr(true); }
};
}  // namespace

TEST_F(SilentAudio, WithoutADeviceTheGameGoesOnAndSaysSoOnce) {
    EXPECT_FALSE(AudioSystem::hasDevice());
    EXPECT_EQ(AudioSystem::deviceName(), "silent");
    // SetUp has already made one failed attempt. Two more follow, one with the same device name
    // and one with different options, and the log must still hold a single line about it.
    AudioOptions o;
    o.deviceName = "no such sound card";
    AudioSystem::open(o);
    AudioSystem::open(AudioOptions{true, ""});
    EXPECT_EQ(linesContaining("the game goes on without sound"), 1);
}

TEST_F(SilentAudio, ASilentSourcePlaysForItsClipsLength) {
    AudioSource s;
    s.setClip(clipOf(2.0));
    s.play();
    EXPECT_TRUE(s.isPlaying());
    // After 1.5 s of the 2 s clip it still plays. Another 0.6 s brings the total to 2.1 s, just
    // past the end.
    AudioSystem::advance(1.5);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 1.5f, 1e-4f);
    AudioSystem::advance(0.6);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(SilentAudio, PitchShortensTheClipAndLoopingNeverEnds) {
    AudioSource fast;
    fast.setClip(clipOf(2.0));
    // At pitch 2 the 2 s clip lasts 2 / 2 = 1 s, so 1.1 s is past its end.
    fast.setPitch(2.0f);
    fast.play();
    AudioSystem::advance(1.1);
    EXPECT_FALSE(fast.isPlaying());
    EXPECT_FLOAT_EQ(fast.pitch(), 2.0f);

    AudioSource music;
    music.setClip(clipOf(1.0));
    music.setLoop(true);
    music.play();
    // Thirty lengths of the 1 s clip go by in a single advance, which must wrap around and not end
    // the source.
    AudioSystem::advance(30.0);
    EXPECT_TRUE(music.isPlaying());
    music.stop();
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(SilentAudio, CallsKeepTheirStateAndDoNoHarm) {
    AudioSource s;
    s.play();  // no clip: nothing plays
    EXPECT_FALSE(s.isPlaying());
    s.stop();
    // Volume is limited to 1 when set, whereas the pitch further down is stored even when
    // negative.
    s.setVolume(3.0f);
    EXPECT_FLOAT_EQ(s.volume(), 1.0f);
    s.setPitch(-1.0f);  // kept as given
    EXPECT_FLOAT_EQ(s.pitch(), -1.0f);
    s.setClip(clipOf(1.0));
    s.play();
    EXPECT_TRUE(s.isPlaying());
    s.setClip(clipOf(1.0));  // another clip stops the old one
    EXPECT_FALSE(s.isPlaying());
    s.play();
    s.play();  // again from the start
    // Half of the 1 s clip has passed since the second play(), so the source is still running.
    AudioSystem::advance(0.5);
    EXPECT_TRUE(s.isPlaying());
}

TEST(DeviceAudio, TheNullDevicePlaysAndStops) {
    platform::logsink::setEchoToStderr(false);
    AudioSystem::close();
    if (!AudioSystem::open()) GTEST_SKIP() << "no OpenAL device here (the tests set ALSOFT_DRIVERS=null)";
    EXPECT_TRUE(AudioSystem::hasDevice());
    {
        AudioSource s;
        s.setClip(clipOf(5.0));
        s.setLoop(true);
        s.setPitch(1.5f);
        s.play();
        EXPECT_TRUE(s.isPlaying());
        s.stop();
        EXPECT_FALSE(s.isPlaying());
        s.play();
        EXPECT_TRUE(s.isPlaying());
    }  // the source goes away while playing
    AudioSystem::setMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioSystem::masterVolume(), 0.5f);
    // This source has to outlive the close() below, since the test is about a device that
    // disappears under a source in mid-play.
    AudioSource kept;
    kept.setClip(clipOf(5.0));
    kept.play();
    AudioSystem::close();  // the device goes away under a playing source: it carries on silently
    EXPECT_TRUE(kept.isPlaying());
    kept.stop();
    EXPECT_FALSE(kept.isPlaying());
    platform::logsink::setEchoToStderr(true);
}
