#pragma once
// A data folder of its own for a match played again (a headless battle, a raid replay), made in
// the system's temporary folder and removed with everything in it when the match is over, so
// that nothing the player owns is read or changed.
#include <string>

namespace app {

class ScratchFolder {
public:
    // Makes the folder under a name that starts with `prefix`; path() is empty when it cannot.
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // The folder, or empty.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace app
