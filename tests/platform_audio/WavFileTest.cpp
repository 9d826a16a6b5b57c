// Reading and writing WAV clips.
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform::audio;

namespace {
// The channels are interleaved, so the loop makes frames times channels samples. They rise by 37
// from -9000; 500 stereo frames end at 999 * 37 - 9000 = 27963, still within 16 bits, so
// neighbouring samples differ and a swap or shift would show.
PcmData ramp(int channels, size_t frames) {
    PcmData p;
    p.channels = channels;
    p.sampleRate = 22050;
    for (size_t i = 0; i < frames * static_cast<size_t>(channels); ++i)
        p.samples.push_back(static_cast<int16_t>(i * 37 - 9000));
    return p;
}

// Copies exactly four characters of the tag and leaves out the terminating zero.
void put(std::vector<uint8_t>& b, const char* four) { b.insert(b.end(), four, four + 4); }
// WAV numbers are little-endian, so the lowest byte goes first: 8000 is written as 40 1F 00 00 in
// hex.
void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// A hand-made file with an extra chunk before the samples.
std::vector<uint8_t> handMade(uint16_t format, uint16_t channels, uint16_t bits, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b;
    put(b, "RIFF");
    // The overall size stays 0, so these files parse only if the reader does not depend on that
    // field.
    put32(b, 0);
    put(b, "WAVE");
    put(b, "LIST");
    // The chunk announces 3 bytes but takes up 4, since RIFF chunks are padded to an even length.
    // A reader that skipped just 3 would look for the next tag one byte too early.
    put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
    put(b, "fmt ");
    put32(b, 16);
    put16(b, format);
    put16(b, channels);
    put32(b, 8000);
    // Bytes per second, then bytes per frame below: 16-bit stereo gives 8000 * 2 * 16 / 8 = 32000
    // and 2 * 16 / 8 = 4.
    put32(b, 8000u * channels * bits / 8);
    put16(b, static_cast<uint16_t>(channels * bits / 8));
    put16(b, bits);
    put(b, "data");
    put32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}
}  // namespace

TEST(WavFile, WhatIsWrittenReadsBackTheSame) {
    for (int channels : {1, 2}) {
        PcmData original = ramp(channels, 500);
        auto back = parseWav(encodeWav(original));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->channels, channels);
        EXPECT_EQ(back->sampleRate, 22050);
        EXPECT_EQ(back->samples, original.samples);
        EXPECT_NEAR(back->seconds(), 500.0 / 22050.0, 1e-9);
    }
}

TEST(WavFile, WritesThroughATemporaryFile) {
    auto dir = std::filesystem::temp_directory_path() / "bramble_wav_test";
    std::filesystem::create_directories(dir);
    auto path = (dir / "clip.wav").string();
    ASSERT_TRUE(writeWav(path, ramp(1, 100)));
    // Once the write has succeeded, the temporary file must be gone and just the finished clip
    // remain.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    auto back = readWav(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->frames(), 100u);
    std::string error;
    // The parent folders do not exist and are not created for the caller; the write fails and
    // fills in the error text.
    EXPECT_FALSE(writeWav((dir / "no" / "such" / "dir.wav").string(), ramp(1, 10), &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}

TEST(WavFile, SkipsUnknownChunksAndReadsEightBitSamples) {
    // Eight-bit WAV samples are unsigned with silence at 128, so a sample becomes (v - 128) * 256:
    // 128 gives 0, 255 gives 32512 and 0 gives -32768.
    auto pcm = parseWav(handMade(1, 1, 8, {128, 255, 0}));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->sampleRate, 8000);
    EXPECT_EQ(pcm->samples, (std::vector<int16_t>{0, 127 * 256, -128 * 256}));
}

TEST(WavFile, KeepsWhatACutOffFileHolds) {
    // Two stereo frames, (1, 2) and (3, 4), take 8 bytes. Cutting 3 leaves 5 while the chunk still
    // announces 8, so the reader must go by what is there and keep the one whole frame.
    std::vector<uint8_t> bytes = handMade(1, 2, 16, {1, 0, 2, 0, 3, 0, 4, 0});
    bytes.resize(bytes.size() - 3);  // the last frame is incomplete
    auto pcm = parseWav(bytes);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples, (std::vector<int16_t>{1, 2}));
}

TEST(WavFile, RefusesWhatItCannotPlayAndSaysWhy) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // The reason is searched for as a part of the message, so the wording around it may change.
    // The hand-made cases have a sound layout and differ in format, channel count or sample size,
    // so that the refusal comes from that field.
    const Case cases[] = {
        {{'n', 'o', 'p', 'e'}, "not a RIFF/WAVE file"},
        {handMade(3, 1, 32, {0, 0, 0, 0}), "not PCM"},
        {handMade(1, 6, 16, {0, 0}), "channels"},
        {handMade(1, 1, 24, {0, 0, 0}), "24-bit"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseWav(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(readWav("/no/such/clip.wav", &error));
    EXPECT_NE(error.find("/no/such/clip.wav"), std::string::npos);
}
