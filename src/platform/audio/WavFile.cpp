/*
 * Converts between WAV bytes and 16-bit samples in memory. Reading loads the whole file and hands
 * it to parseWav, which walks the chunks up to the sample data and widens 8-bit sound on the way.
 * Writing goes through encodeWav, which produces 16-bit PCM, and reaches its final name by way of
 * a temporary file. Failures give an empty result or false, with the reason in `error` if the
 * caller passed one.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform::audio {
namespace {

uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Lets a caller report and leave in one statement: nullopt converts to the empty optional it
// returns.
std::nullopt_t fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}
}  // namespace

std::optional<PcmData> parseWav(const std::vector<uint8_t>& b, std::string* error) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        return fail(error, "not a RIFF/WAVE file");
    }
    bool haveFormat = false;
    int channels = 0, rate = 0, bits = 0;
    size_t pos = 12;
    // A chunk header is 8 bytes, id and size; having it whole also keeps `available` from wrapping
    // below zero.
    while (pos + 8 <= b.size()) {
        const uint8_t* id = b.data() + pos;
        size_t size = le32(b.data() + pos + 4);
        size_t body = pos + 8;
        size_t available = b.size() - body;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) return fail(error, "format chunk too short");
            uint16_t format = le16(b.data() + body);
            channels = le16(b.data() + body + 2);
            rate = static_cast<int>(le32(b.data() + body + 4));
            bits = le16(b.data() + body + 14);
            // The extensible form keeps the actual format code in bytes 24 and 25 of the body,
            // hence the 26 bytes needed.
            if (format == 0xFFFE && size >= 40 && available >= 26) format = le16(b.data() + body + 24);  // extensible
            if (format != 1) return fail(error, "not PCM (format " + std::to_string(format) + ")");
            if (channels != 1 && channels != 2)
                return fail(error, std::to_string(channels) + " channels (mono or stereo only)");
            if (bits != 16 && bits != 8) return fail(error, std::to_string(bits) + "-bit samples (8 or 16 only)");
            // Rates of 2^31 and more turn negative in the cast to int and are refused here too.
            if (rate <= 0) return fail(error, "bad sample rate");
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            // Channel count and sample width come from the format chunk, so the data cannot be
            // read before it.
            if (!haveFormat) return fail(error, "data before format");
            size_t n = std::min(size, available);  // a cut-off file keeps what it has
            PcmData pcm;
            pcm.channels = channels;
            pcm.sampleRate = rate;
            if (bits == 16) {
                // An odd last byte is dropped: 7 bytes give 3 samples.
                pcm.samples.resize(n / 2);
                for (size_t i = 0; i < pcm.samples.size(); ++i)
                    pcm.samples[i] = static_cast<int16_t>(le16(b.data() + body + 2 * i));
            } else {
                pcm.samples.resize(n);
                // 8-bit samples are unsigned with silence at 128: 128 becomes 0, 0 becomes -32768
                // and 255 becomes 32512.
                for (size_t i = 0; i < n; ++i)
                    pcm.samples[i] = static_cast<int16_t>((static_cast<int>(b[body + i]) - 128) * 256);
            }
            // Keep whole frames only.
            pcm.samples.resize(pcm.frames() * static_cast<size_t>(channels));
            return pcm;
        }
        // Chunks are padded to an even length which the size leaves out: a 5-byte body moves on by
        // 6.
        pos = body + size + (size & 1);
    }
    return fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

std::optional<PcmData> readWav(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(error, "cannot open " + path);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    auto pcm = parseWav(bytes, &why);
    if (!pcm) return fail(error, path + ": " + why);
    return pcm;
}

std::vector<uint8_t> encodeWav(const PcmData& pcm) {
    std::vector<uint8_t> out;
    auto dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    auto channels = static_cast<uint16_t>(pcm.channels);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Counts all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data header, then the samples. Two stereo frames are 8 data bytes, so 44 is written and the
    // file has 52.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);
    put16(out, channels);
    put32(out, static_cast<uint32_t>(pcm.sampleRate));
    // Bytes per second: 44100 Hz in stereo gives 176400.
    put32(out, static_cast<uint32_t>(pcm.sampleRate) * channels * 2);
    put16(out, static_cast<uint16_t>(channels * 2));
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (int16_t s : pcm.samples) put16(out, static_cast<uint16_t>(s));
    return out;
}

bool writeWav(const std::string& path, const PcmData& pcm, std::string* error) {
    std::vector<uint8_t> bytes = encodeWav(pcm);
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the check below.
        out.flush();
        if (!out) {
            if (error) *error = "cannot write " + tmp;
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    // The stream has been closed by its scope; renaming last means a failed write leaves an
    // existing file at `path` as it was.
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        if (error) *error = "cannot rename " + tmp + " to " + path + ": " + ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace platform::audio
