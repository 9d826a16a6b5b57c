// Writes the game's sound clips as WAV files into the folder given on the command line. The same
// program always writes the same bytes.
#include "Clips.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "sounds: cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
        return 1;
    }
    int failures = 0;
    for (const sounds::Clip& clip : sounds::allClips()) {
        std::string error;
        std::string path = (out / (clip.name + ".wav")).string();
        if (!platform::audio::writeWav(path, clip.make().toPcm(), &error)) {
            std::fprintf(stderr, "sounds: %s\n", error.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
