/*
 * Keeps one optional path for the whole process; while it is unset, readers get a fixed folder
 * name below the temporary directory, and the path itself stays unset.
 */
#include "platform/files/DataDir.h"

#include <optional>
#include <system_error>

namespace platform::files {
namespace {
// Built on the first call, so it works even during the start-up of other static objects.
std::optional<std::filesystem::path>& current() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}
}  // namespace

void setDataDir(const std::filesystem::path& path) { current() = path; }

std::filesystem::path dataDir() {
    if (current()) {
        return *current();
    }
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        tmp = "/tmp";
    }
    return tmp / "brambleguard-data";
}

bool hasDataDir() { return current().has_value(); }

}  // namespace platform::files
