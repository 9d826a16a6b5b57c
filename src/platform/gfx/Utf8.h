#pragma once
// UTF-8 to code points and back, for text layout. Broken byte sequences become U+FFFD, so bad
// input shows a replacement mark instead of stopping the text.
#include <string>
#include <string_view>

namespace platform::gfx {

// The code points of a UTF-8 string.
std::u32string decodeUtf8(std::string_view text);
// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);
// A string of code points as UTF-8.
std::string encodeUtf8(std::u32string_view text);

}  // namespace platform::gfx
