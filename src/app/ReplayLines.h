#pragma once
// The pieces every kind of replay file is read and written with: its first line, the checksum
// that closes it, one-line texts, numbers read whole, and lines read one at a time as
// "KEY VALUE".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/WholeNumber.h"

namespace app::replay_lines {

// The first words of every replay file, before its layout version.
inline constexpr std::string_view kMagic = "brambleguard replay";
// The word of the last line, before the checksum.
inline constexpr std::string_view kCheckWord = "check";

// FNV-1a over the bytes: the checksum of a replay's text.
uint64_t checksum(std::string_view bytes);

// One line of text: control characters become blanks.
std::string oneLine(std::string text);

// The text with its checksum line added.
std::string closed(const std::string& body);

// The text before the checksum line when the file is a whole replay; nothing with the reason in
// `error` when it is not a replay, its end is missing or its checksum does not match.
std::optional<std::string_view> checkedBody(std::string_view all, std::string& error);

// Reads the whole of `text` as a number (in `base` for whole numbers); false when it is not one.
template <class T>
bool number(std::string_view text, T& out, int base = 10) {
    return wholeNumber(text, out, base);
}

// The words of a line, split at single blanks.
std::vector<std::string_view> words(std::string_view line);

// Reads the lines of a replay one at a time, each "KEY VALUE".
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}
    // The value after `key` on the next line, or nothing.
    std::optional<std::string_view> value(std::string_view key);
    // The next line, or nothing at the end (every line ends with a line break).
    std::optional<std::string_view> next();
    bool atEnd() const { return text_.empty(); }

private:
    std::string_view text_;
};

}  // namespace app::replay_lines
