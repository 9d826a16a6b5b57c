#include "progression/PrizeClock.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ratio>

namespace progression {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Ticks from 1 January of year 1 to 1 January 1970.
constexpr int64_t kTicksToUnixEpoch = 621'355'968'000'000'000;
// Ticks from 1 January of year 1 to the end of year 9999.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
// The top bit marks a local time, the next one a time in UTC; the rest are the ticks.
constexpr uint64_t kLocalMark = uint64_t{1} << 63;
constexpr uint64_t kTickBits = (uint64_t{1} << 62) - 1;

}  // namespace

int64_t packMoment(Moment moment) {
    const int64_t ticks = std::chrono::floor<Ticks>(moment.time_since_epoch()).count() + kTicksToUnixEpoch;
    return static_cast<int64_t>(kLocalMark | (static_cast<uint64_t>(ticks) & kTickBits));
}

std::optional<Moment> unpackMoment(int64_t packed) {
    const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(packed) & kTickBits);
    if (ticks > kMaxTicks) return std::nullopt;
    const Ticks sinceUnix(ticks - kTicksToUnixEpoch);
    // A clock counting in nanoseconds reaches only the years 1678 to 2262. One counting in units
    // as long as a tick or longer (microseconds, as in the C++ library of phones and browsers)
    // holds every date of years 1 to 9999, and its limit in ticks would not fit in 64 bits.
    using Clock = std::chrono::system_clock;
    if constexpr (std::ratio_less_v<Clock::period, Ticks::period>) {
        const auto limit = std::chrono::duration_cast<Ticks>(Clock::duration::max());
        if (sinceUnix > limit || sinceUnix < -limit) return std::nullopt;
    }
    return Moment(std::chrono::duration_cast<Clock::duration>(sinceUnix));
}

std::optional<Moment> parseMoment(std::string_view text) {
    int64_t packed = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, packed);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return unpackMoment(packed);
}

std::string momentText(Moment moment) { return std::to_string(packMoment(moment)); }

std::string remainderLabel(double seconds) {
    if (!(seconds > 0.0)) seconds = 0.0;  // below zero, and NaN, show as nothing left
    const auto whole = static_cast<long long>(std::floor(std::min(seconds, 1e15)));
    return fmt::format("{:02}:{:02}:{:02}", (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
}

}  // namespace progression
