#pragma once
// A number read from the whole of a text (a command-line value, a replay's field): nothing before
// or after it, no blank, no sign where the type has none.
#include <charconv>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace app {

// Reads the whole of `text` as a number (in `base` for whole numbers); false when it is not one.
template <class T>
bool wholeNumber(std::string_view text, T& out, int base = 10) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = std::from_chars(text.data(), end, out);
    else
        r = std::from_chars(text.data(), end, out, base);
    return r.ec == std::errc() && r.ptr == end;
}

}  // namespace app
