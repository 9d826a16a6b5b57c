/*
 * Closes a replay's text with its checksum, checks that checksum, and cuts the text into lines and
 * words. The checksum covers every byte before its own line, the last line break included, and
 * closed and checkedBody must agree on that. checkedBody, Lines and words hand out views and copy
 * nothing, so the text behind them must outlive them.
 */
#include "app/ReplayLines.h"

#include <fmt/format.h>

namespace app::replay_lines {

uint64_t checksum(std::string_view bytes) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string oneLine(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return text;
}

std::string closed(const std::string& body) { return body + fmt::format("{} {:016x}\n", kCheckWord, checksum(body)); }

std::optional<std::string_view> checkedBody(std::string_view all, std::string& error) {
    // The search runs from the end because a name may itself contain "check ". The match must also
    // begin a line, or the file counts as cut short.
    const size_t checkAt = all.rfind(std::string(kCheckWord) + " ");
    if (!all.starts_with(kMagic) || checkAt == std::string_view::npos || (checkAt > 0 && all[checkAt - 1] != '\n')) {
        error = "it is not a replay, or its end is missing";
        return std::nullopt;
    }
    uint64_t stored = 0;
    std::string_view checkLine = all.substr(checkAt + kCheckWord.size() + 1);
    if (!checkLine.ends_with('\n') || !number(checkLine.substr(0, checkLine.size() - 1), stored, 16) ||
        stored != checksum(all.substr(0, checkAt))) {
        error = "it is damaged (its checksum does not match)";
        return std::nullopt;
    }
    return all.substr(0, checkAt);
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    while (!line.empty()) {
        const size_t blank = line.find(' ');
        // Two blanks in a row give an empty word, while one blank at the end gives none: "a  b"
        // has three words, "a " has one.
        out.push_back(line.substr(0, blank));
        if (blank == std::string_view::npos) break;
        line.remove_prefix(blank + 1);
    }
    return out;
}

std::optional<std::string_view> Lines::value(std::string_view key) {
    auto line = next();
    // The line is used up even when the key does not match, so a caller cannot try another key on
    // it. The blank is required so that "b" does not match "background 0".
    if (!line || !line->starts_with(key) || line->size() <= key.size() || (*line)[key.size()] != ' ')
        return std::nullopt;
    return line->substr(key.size() + 1);
}

std::optional<std::string_view> Lines::next() {
    if (text_.empty()) return std::nullopt;
    const size_t end = text_.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = text_.substr(0, end);
    text_.remove_prefix(end + 1);
    return line;
}

}  // namespace app::replay_lines
