// Names and labels in UTF-8 become code points; broken bytes show as a replacement mark.
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

using platform::decodeUtf8;
using platform::encodeUtf8;

TEST(Utf8, DecodesAndEncodesEveryLength) {
    const std::string text = "K\xC3\xA9n \xE2\x82\xAC \xF0\x9F\x91\x91";  // "Kén € 👑"
    std::u32string cps = decodeUtf8(text);
    EXPECT_EQ(cps, (std::u32string{U'K', 0xE9, U'n', U' ', 0x20AC, U' ', 0x1F451}));
    EXPECT_EQ(encodeUtf8(cps), text);
}

TEST(Utf8, BrokenBytesBecomeReplacementMarks) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"a\xFF"
         "b",
         {U'a', 0xFFFD, U'b'}},     // never valid
        {"a\xC3", {U'a', 0xFFFD}},  // cut off at the end
        {"\xE2\x82"
         "b",
         {0xFFFD, 0xFFFD, U'b'}},                    // cut off before a letter
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},              // over-long form
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // a surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.expected);
}

// Typed text keeps its valid characters and loses only the broken bytes.
TEST(Utf8, CleaningDropsOnlyTheBrokenBytes) {
    const struct {
        std::string bytes, expected;
    } cases[] = {
        {"K\xC3\xA9n \xE2\x82\xAC \xF0\x9F\x91\x91", "K\xC3\xA9n \xE2\x82\xAC \xF0\x9F\x91\x91"},  // all valid
        {"a\xFF"
         "b",
         "ab"},          // never valid
        {"a\xC3", "a"},  // cut off at the end
        {"\xE2\x82"
         "b",
         "b"},                             // cut off before a letter
        {"\xC0\xAF", ""},                  // over-long form
        {"\xED\xA0\x80x", "x"},            // a surrogate
        {"\xF4\x90\x80\x80", ""},          // past U+10FFFF
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},  // a real U+FFFD stays
    };
    for (const auto& c : cases) EXPECT_EQ(platform::cleanUtf8(c.bytes), c.expected) << c.bytes;
}

TEST(Utf8, LengthPrefixAndLastCharacterCountCharactersNotBytes) {
    const std::string text = "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x91\x91z";  // "é日👑z": 4 characters, 10 bytes
    EXPECT_EQ(platform::utf8Length(text), 4u);
    const std::string_view prefixes[] = {
        "", "\xC3\xA9", "\xC3\xA9\xE6\x97\xA5", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x91\x91", text, text};
    for (size_t n = 0; n < std::size(prefixes); ++n) EXPECT_EQ(platform::utf8Prefix(text, n), prefixes[n]) << n;
    std::string_view rest = text;
    for (size_t n = 4; n > 0; --n) {
        EXPECT_EQ(rest, prefixes[n]);
        rest = platform::utf8DropLast(rest);
    }
    EXPECT_EQ(rest, "");
    EXPECT_EQ(platform::utf8DropLast(rest), "");
}
