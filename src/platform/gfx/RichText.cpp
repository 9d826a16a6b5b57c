/*
 * Turns a label's tagged text into runs of one style each, and parses colour values. The work goes
 * in three passes: the source is cut into tokens, closing tags are paired with their openings, and
 * then the tokens are walked in order while bold, italic and colour state is kept. Pairing has to
 * finish before styling starts, because whether an opening tag counts depends on what comes later
 * in the text. Tokens point into the caller's text, while the finished runs hold their own copies.
 */
#include "platform/gfx/RichText.h"

#include <algorithm>
#include <cctype>

namespace platform::gfx {
namespace {

// A piece of the source: either plain text or something that looks like a tag.
struct Token {
    enum class Kind { kText, kOpen, kClose } kind = Kind::kText;
    // A view into the text being parsed, valid only as long as that text is; for a tag it includes
    // the angle brackets, so an unpaired tag can be shown as written.
    std::string_view source;  // the characters as written
    std::string name;         // "b", "i", "color" (tags only)
    glm::vec4 color{1.0f};    // the value of an opening colour tag
    bool matched = false;     // a tag that found its partner
};

// Returns -1 for anything that is not a hex digit, which parseColor uses to reject the whole
// value.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Reads a tag at the start of `s` ("<b>", "</color>", "<color=#ff0000>"); nothing when it is not
// a tag we know with a valid value.
std::optional<Token> readTag(std::string_view s) {
    size_t end = s.find('>');
    // The check for a leading '<' also ensures that `end` is at least 1, so `end - 1` below cannot
    // wrap round.
    if (s.empty() || s[0] != '<' || end == std::string_view::npos) return std::nullopt;
    // The tag runs to the first '>', so in "<b<i>" the inner text is "b<i", which is no known
    // name; the tokenizer then moves on and finds "<i>" by itself.
    std::string_view inner = s.substr(1, end - 1);
    Token t;
    t.source = s.substr(0, end + 1);
    if (!inner.empty() && inner[0] == '/') {
        std::string name = lower(inner.substr(1));
        if (name != "b" && name != "i" && name != "color") return std::nullopt;
        t.kind = Token::Kind::kClose;
        t.name = name;
        return t;
    }
    size_t eq = inner.find('=');
    // Without an '=' `eq` is npos and substr takes the whole inner text as the name.
    std::string name = lower(inner.substr(0, eq));
    t.kind = Token::Kind::kOpen;
    t.name = name;
    if (name == "b" || name == "i") {
        if (eq != std::string_view::npos) return std::nullopt;
        return t;
    }
    if (name == "color" && eq != std::string_view::npos) {
        std::string_view value = inner.substr(eq + 1);
        // The length check keeps a lone quote character from counting as both the opening and the
        // closing quote.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        auto c = parseColor(value);
        if (!c) return std::nullopt;
        t.color = *c;
        return t;
    }
    return std::nullopt;
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t textStart = 0;
    // Emits the plain text gathered since the last tag; nothing is added when two tags touch, so
    // text tokens are never empty.
    auto flushText = [&](size_t upTo) {
        if (upTo > textStart)
            tokens.push_back(Token{Token::Kind::kText, text.substr(textStart, upTo - textStart), {}, {}, false});
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (auto tag = readTag(text.substr(i))) {
                flushText(i);
                tokens.push_back(*tag);
                i += tag->source.size();
                textStart = i;
                continue;
            }
        }
        // A '<' that starts no valid tag is passed over like any other character and stays in the
        // pending text.
        ++i;
    }
    flushText(text.size());
    return tokens;
}

// Pairs every closing tag with the innermost open tag of the same name; tags left unpaired (or a
// closing tag that would cross another open tag) stay literal.
void matchTags(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting, innermost last. Only the last one is compared: in
    // "<b><i>x</b></i>" the "</b>" meets "i" and stays unpaired, then "</i>" pairs with "<i>",
    // giving a plain "<b>" and an italic "x</b>".
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.kind == Token::Kind::kOpen) {
            open.push_back(i);
        } else if (t.kind == Token::Kind::kClose && !open.empty() && tokens[open.back()].name == t.name) {
            tokens[open.back()].matched = true;
            t.matched = true;
            open.pop_back();
        }
    }
}

void addRun(std::vector<TextRun>& runs, std::string_view text, const glm::vec4& color, bool bold, bool italic) {
    if (text.empty()) return;
    // The style must match exactly, colour components included, for the text to join the previous
    // run.
    if (!runs.empty() && runs.back().color == color && runs.back().bold == bold && runs.back().italic == italic) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back(TextRun{std::string(text), color, bold, italic});
}
}  // namespace

std::optional<glm::vec4> parseColor(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 1, so a six-digit value is opaque. For "#FF8000" the loop gives 255/255
        // = 1, 128/255 = about 0.502, and 0.
        float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (size_t k = 0; k < hex.size() / 2; ++k) {
            int hi = hexDigit(hex[2 * k]), lo = hexDigit(hex[2 * k + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return glm::vec4(c[0], c[1], c[2], c[3]);
    }
    struct Named {
        const char* name;
        glm::vec4 color;
    };
    static const Named kNames[] = {
        {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},      {"lime", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},        {"cyan", {0, 1, 1, 1}},         {"aqua", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},       {"orange", {1, 0.647f, 0, 1}},  {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"purple", {0.5f, 0, 0.5f, 1}}, {"brown", {0.647f, 0.165f, 0.165f, 1}},
    };
    // The names in the table are lower case, so lowering the value makes the comparison ignore
    // case.
    std::string v = lower(value);
    for (const Named& n : kNames) {
        if (v == n.name) return n.color;
    }
    return std::nullopt;
}

std::vector<TextRun> parseRichText(std::string_view text, const glm::vec4& baseColor, bool baseBold) {
    std::vector<Token> tokens = tokenize(text);
    matchTags(tokens);
    std::vector<TextRun> runs;
    // A stack of colours with the base colour at the bottom; closing a colour tag brings back the
    // one around it, and the size check below keeps the base from being popped.
    std::vector<glm::vec4> colors{baseColor};
    // Counters rather than flags, so nested tags work: in "<b><b>x</b>y</b>" the count is still 1
    // at "y", which stays bold.
    int bold = 0, italic = 0;
    for (const Token& t : tokens) {
        // An unpaired tag is drawn as text in the style in force where it stands.
        bool literal = t.kind == Token::Kind::kText || !t.matched;
        if (literal) {
            addRun(runs, t.source, colors.back(), baseBold || bold > 0, italic > 0);
            continue;
        }
        int delta = t.kind == Token::Kind::kOpen ? 1 : -1;
        if (t.name == "b") bold += delta;
        if (t.name == "i") italic += delta;
        if (t.name == "color") {
            if (delta > 0)
                colors.push_back(t.color);
            else if (colors.size() > 1)
                colors.pop_back();
        }
    }
    return runs;
}

std::vector<TextRun> plainRun(std::string_view text, const glm::vec4& color, bool bold) {
    std::vector<TextRun> runs;
    addRun(runs, text, color, bold, false);
    return runs;
}

// Uses the same parser as drawing, so exactly the tags that take effect are removed; the default
// colour passed along has no influence on the characters.
std::string stripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& r : parseRichText(text)) out += r.text;
    return out;
}

}  // namespace platform::gfx
