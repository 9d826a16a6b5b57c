#pragma once
// The timed prize's arithmetic: the stored form of a moment and the countdown's label.
//
// A moment is stored as the decimal text of a signed 64-bit number: the top bit set marks a local
// time, and the other bits count the moment in UTC as ticks of 100 ns since 1 January of year 1.
// With the top bit set the text is a negative number.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace progression {

using Moment = std::chrono::system_clock::time_point;

// The packed 64-bit form of a moment (a local time).
int64_t packMoment(Moment moment);
// The moment a packed number holds, to the tick; nothing when it holds no date of years 1 to 9999.
std::optional<Moment> unpackMoment(int64_t packed);
// The moment of a stored text: the whole text a decimal number holding a date; nothing otherwise.
std::optional<Moment> parseMoment(std::string_view text);
// The stored text of a moment.
std::string momentText(Moment moment);

// A remainder of the countdown as "HH:MM:SS", whole seconds cut off downwards (59.5 s shows as
// 00:00:59); the hours are those within a day, and a remainder below zero shows as 00:00:00.
std::string remainderLabel(double seconds);

}  // namespace progression
