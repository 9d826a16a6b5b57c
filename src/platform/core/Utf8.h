#pragma once
// UTF-8 to code points and back, for text layout and text fields. When drawn, broken byte
// sequences become U+FFFD, so bad input shows a replacement mark instead of stopping the text;
// text a player types is cleaned of them before it is kept.
#include <string>
#include <string_view>

namespace platform {

// The code points of a UTF-8 string.
std::u32string decodeUtf8(std::string_view text);
// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);
// A string of code points as UTF-8.
std::string encodeUtf8(std::u32string_view text);
// The text without its broken byte sequences (each invalid byte is dropped; the valid
// characters around it stay as they were).
std::string cleanUtf8(std::string_view text);
// The number of characters (code points) of valid UTF-8 text.
size_t utf8Length(std::string_view text);
// The first `maxCharacters` characters of valid UTF-8 text, never cutting one in two.
std::string_view utf8Prefix(std::string_view text, size_t maxCharacters);
// Valid UTF-8 text without its last character ("" stays "").
std::string_view utf8DropLast(std::string_view text);

}  // namespace platform
