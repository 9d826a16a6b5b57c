#pragma once
// What every fuzz target of the game shares: a quiet log that forgets its lines (a long run would
// otherwise keep millions of them), a scratch folder on a memory file system for the files a
// target feeds to the loaders, and a stop that libFuzzer reports as a crash when a property fails.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace fuzz {

// Silences the log and forgets what earlier inputs wrote to it; call at the start of every input.
inline void quietLog() {
    static const bool once = [] {
        platform::logsink::setEchoToStderr(false);
        return true;
    }();
    (void)once;
    platform::logsink::clear();
}

// A folder of this process for input files, on a memory file system when there is one (fsync is
// free there), removed when the run ends.
inline const std::filesystem::path& scratch() {
    struct Folder {
        std::filesystem::path dir;
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    };
    static const Folder folder = [] {
        // scripts/fuzz names a folder of its own that it removes even after a crash (which skips
        // the destructor below); by hand, a folder on /dev/shm or in the temporary folder.
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path();
        if (const char* given = std::getenv("BRAMBLEGUARD_FUZZ_SCRATCH"); given != nullptr && *given != '\0') {
            base = given;
        } else if (std::filesystem::is_directory("/dev/shm", ec)) {
            base = "/dev/shm";
        }
        std::string tmpl = (base / "bg-fuzz-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        return Folder{tmpl};
    }();
    return folder.dir;
}

// Empties the folder `dir` below the scratch folder (making it when missing) and returns it.
inline std::filesystem::path freshFolder(const std::string& name) {
    const std::filesystem::path dir = scratch() / name;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    return dir;
}

// Writes the fuzzer's bytes to `path` as they are.
inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Stops the run with `what` when `holds` is false; libFuzzer keeps the input as a crash.
inline void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzz
