#include "platform/store/StoreStamp.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace platform {
namespace {
// Where SQLite keeps the two numbers in a database header (big-endian, 4 bytes each).
constexpr std::size_t kCommitsOffset = 60;  // user_version
constexpr std::size_t kIdOffset = 68;       // application_id
constexpr std::size_t kHeaderSize = 100;

std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
}  // namespace

std::optional<StoreStamp> stampOnDisk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[kHeaderSize] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    return StoreStamp{bigEndian(header + kIdOffset), bigEndian(header + kCommitsOffset)};
}

bool journalFound(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path + "-wal", ec);
    return !ec && size > 0;
}

std::optional<std::string> foreignJournal(const std::optional<StoreStamp>& onDisk, const StoreStamp& replayed) {
    // A settings file is written before its journal ever is: a journal over no file is somebody
    // else's.
    if (!onDisk) return std::string("the journal holds a settings file that is not there");
    // A file not stamped yet (made before stamps, or new and never checkpointed) cannot tell.
    if (onDisk->id == 0) return std::nullopt;
    if (replayed.id != onDisk->id) return std::string("the journal belongs to another settings file");
    // (compared as a running count, so that it may wrap)
    if (static_cast<std::int32_t>(replayed.commits - onDisk->commits) < 0) {
        return std::string("the journal is older than the settings file");
    }
    return std::nullopt;
}

std::uint32_t newStoreId() {
    std::random_device device;
    std::uniform_int_distribution<std::uint32_t> pick(1, UINT32_MAX);
    return pick(device);
}

}  // namespace platform
