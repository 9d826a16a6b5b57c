// The prize's stored moment and its countdown label: the packed form holds a local-time mark in
// the top bit and UTC ticks of 100 ns since year 1 below it, reads back to the tick, and refuses
// what is not such a number; the label cuts whole seconds down and shows nothing left as 00:00:00.
#include "progression/PrizeClock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace std::chrono;
using progression::Moment;

Moment at(long long unixSeconds, long long extraTicks = 0) {
    return Moment(duration_cast<system_clock::duration>(seconds(unixSeconds) + nanoseconds(extraTicks * 100)));
}

TEST(PrizeClock, AMomentPacksAsLocalTimeTicksSinceYearOne) {
    // 2026-01-01 12:00:00 UTC is 639028656000000000 ticks after 1 January of year 1.
    EXPECT_EQ(progression::packMoment(at(1767268800)), static_cast<int64_t>(639028656000000000ull | (1ull << 63)));
    EXPECT_EQ(progression::momentText(at(1767268800)), "-8584343380854775808");
    // The Unix epoch itself, and a moment before it.
    EXPECT_EQ(progression::packMoment(at(0)) & ~(int64_t{1} << 63), 621355968000000000);
    EXPECT_EQ(progression::packMoment(at(-86400)) & ~(int64_t{1} << 63), 621355968000000000 - 864000000000);
}

TEST(PrizeClock, TheStoredTextReadsBackToTheTick) {
    const Moment moments[] = {at(0),
                              at(1767268800),
                              at(1767268800, 1),
                              at(1767268800 + 26 * 3600, 9'999'999),
                              at(-5'000'000'000),
                              at(9'000'000'000)};
    for (const Moment m : moments) {
        SCOPED_TRACE(m.time_since_epoch().count());
        const std::string text = progression::momentText(m);
        EXPECT_EQ(text[0], '-') << "the local-time mark makes the number negative";
        const auto back = progression::parseMoment(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, m);
    }
    // A moment marked as UTC (the second bit) or unmarked reads the same ticks.
    EXPECT_EQ(progression::unpackMoment(639028656000000000 | (int64_t{1} << 62)), at(1767268800));
    EXPECT_EQ(progression::unpackMoment(639028656000000000), at(1767268800));
}

TEST(PrizeClock, TextThatHoldsNoMomentIsRefused) {
    for (const char* text : {"", "abc", "12x", " -8584343380854775808", "-8584343380854775808 ", "1.5",
                             "99999999999999999999", "-9223372036854775809", "+5"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(progression::parseMoment(text).has_value());
    }
    // Ticks past the end of year 9999.
    EXPECT_FALSE(progression::unpackMoment(static_cast<int64_t>((1ull << 63) | 3'155'378'976'000'000'000ull)));
}

TEST(PrizeClock, TheRemainderLabel) {
    const struct {
        double seconds;
        const char* label;
    } cases[] = {
        {7200, "02:00:00"},         {7199.99, "01:59:59"}, {3600, "01:00:00"},   {59.5, "00:00:59"},
        {61, "00:01:01"},           {1, "00:00:01"},       {0.99, "00:00:00"},   {0, "00:00:00"},
        {-0.5, "00:00:00"},         {-1500, "00:00:00"},   {-93600, "00:00:00"}, {36000, "10:00:00"},
        {90000, "01:00:00"},  // the hours within a day
        {std::nan(""), "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(progression::remainderLabel(c.seconds), c.label);
    }
}

}  // namespace
