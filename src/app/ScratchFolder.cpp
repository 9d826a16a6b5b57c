/*
 * Makes a uniquely named temporary folder and deletes it on destruction.
 */
#include "app/ScratchFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace app {

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the X's in place.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace app
