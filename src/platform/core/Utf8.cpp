/*
 * Converts between UTF-8 bytes and code points and cuts UTF-8 text at character borders.
 * decodeUtf8 and cleanUtf8 both step through the text with readOne and differ in what a bad byte
 * leaves behind: U+FFFD or nothing. The length, prefix and drop-last functions only tell
 * continuation bytes from others, so they rely on text that is already valid.
 */
#include "platform/core/Utf8.h"

namespace platform {

namespace {

// Reads the character that starts at `i`: its code point and its length in bytes, or a length of
// 0 when the bytes there are no valid UTF-8 (a stray or missing continuation byte, an over-long
// form, a surrogate or a value past U+10FFFF).
size_t readOne(std::string_view text, size_t i, char32_t& cp) {
    const size_t n = text.size();
    auto b0 = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte tell how many continuation bytes follow; the masks below
    // keep its payload bits. The caller must pass an i inside the text.
    int extra = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    for (int k = 1; k <= extra; ++k) {
        size_t at = i + static_cast<size_t>(k);
        // Past the end a 0 stands in, which fails the next test, so a character cut off by the end
        // of the text is rejected without reading beyond it.
        auto b = at < n ? static_cast<unsigned char>(text[at]) : 0;
        if ((b & 0xC0) != 0x80) return 0;  // not a continuation byte, or the text ended
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest code point that needs each length, indexed by extra. The bytes C0 AF decode to
    // 0x2F, which is below 0x80, so they are refused as over-long.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return static_cast<size_t>(extra) + 1;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    // The bytes E2 82 41 give U+FFFD, U+FFFD, "A": E2 fails and is skipped alone, 82 is then a
    // stray continuation byte, and 41 reads normally.
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t len = readOne(text, i, cp);
        out.push_back(len ? cp : 0xFFFD);
        i += len ? len : 1;  // a broken sequence resynchronises on the next byte
    }
    return out;
}

std::string cleanUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t len = readOne(text, i, cp);
        if (len) out.append(text.substr(i, len));
        i += len ? len : 1;
    }
    return out;
}

namespace {
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

size_t utf8Length(std::string_view text) {
    size_t n = 0;
    for (char c : text) n += !isContinuation(c);
    return n;
}

std::string_view utf8Prefix(std::string_view text, size_t maxCharacters) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(text[i])) continue;
        // The cut falls on the first byte of the character after the last one wanted. For "aéb"
        // and 2 that is "b" at index 3, so the three bytes of "aé" are returned.
        if (seen == maxCharacters) return text.substr(0, i);
        ++seen;
    }
    return text;
}

std::string_view utf8DropLast(std::string_view text) {
    if (text.empty()) return text;
    // Walks back from the last byte to the one that starts its character. The result is a view
    // into the caller's text, not a copy.
    size_t cut = text.size() - 1;
    while (cut > 0 && isContinuation(text[cut])) --cut;
    return text.substr(0, cut);
}

void appendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values past the Unicode range have no UTF-8 form, so the replacement mark is
    // written for them.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC lands here and becomes E2 82 AC: the top 4 bits, then two groups of 6.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    // A lower bound, since each code point takes at least one byte; other characters may make the
    // string grow.
    out.reserve(text.size());
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

}  // namespace platform
