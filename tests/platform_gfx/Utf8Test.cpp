// Names and labels in UTF-8 become code points; broken bytes show as a replacement mark.
#include "platform/gfx/Utf8.h"

#include <gtest/gtest.h>

using platform::gfx::decodeUtf8;
using platform::gfx::encodeUtf8;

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
        {"a\xFF" "b", {U'a', 0xFFFD, U'b'}},            // never valid
        {"a\xC3", {U'a', 0xFFFD}},                      // cut off at the end
        {"\xE2\x82" "b", {0xFFFD, 0xFFFD, U'b'}},       // cut off before a letter
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},                 // over-long form
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},     // a surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.expected);
}
