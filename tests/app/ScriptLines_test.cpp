// The script driver's reading of its lines: each line whole and no more than the limit (a line
// past it stops the reading at once, however long it goes on), and an end asked from outside
// stops a script that never ends.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/ScriptDriver.h"
#include "platform/core/Runtime.h"

namespace {
using app::LineRead;

// The lines read from `text` with a limit of 8 bytes, the last entry telling how reading ended.
std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    std::string line;
    for (;;) {
        const LineRead got = app::readScriptLine(in, line, 8);
        if (got == LineRead::End) return lines.push_back("<end>"), lines;
        if (got == LineRead::TooLong) return lines.push_back("<too long>"), lines;
        lines.push_back(line);
    }
}

TEST(ScriptLines, EachLineIsReadWholeUpToTheLimit) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {"<end>"}},
        {"scene\nquit\n", {"scene", "quit", "<end>"}},
        {"scene\nquit", {"scene", "quit", "<end>"}},  // a last line without its line break
        {"\n\n", {"", "", "<end>"}},
        {"a\r\n", {"a\r", "<end>"}},                    // the carriage return is the parser's
        {"12345678\nx\n", {"12345678", "x", "<end>"}},  // exactly the limit
        {"12345678", {"12345678", "<end>"}},            // the limit, at the end of the input
        {"123456789\nx\n", {"<too long>"}},             // one byte over, line break next
        {"ok\n123456789", {"ok", "<too long>"}},        // one byte over, at the end
        {"wait 1\n0123456789abcdef\nscene\n", {"wait 1", "<too long>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(linesOf(c.text), c.lines);
    }
}

// An endless input (the bytes of /dev/zero, or of `yes`), counting what was taken from it.
class Endless : public std::streambuf {
public:
    explicit Endless(std::string pattern) : pattern_(std::move(pattern)) {}
    std::size_t served = 0;

protected:
    int_type underflow() override {
        chunk_.clear();
        while (chunk_.size() < 4096) chunk_ += pattern_;
        served += chunk_.size();
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return traits_type::to_int_type(chunk_[0]);
    }

private:
    std::string pattern_;
    std::string chunk_;
};

TEST(ScriptLines, ALineWithoutEndStopsTheScriptAfterTheLimit) {
    platform::Runtime rt;
    Endless zeros(std::string(1, '\0'));
    std::istream in(&zeros);
    std::ostringstream out;
    app::ScriptDriver driver(rt, out);
    EXPECT_FALSE(driver.run(in));
    EXPECT_EQ(out.str(), "");  // the runaway line gets no answer
    EXPECT_EQ(driver.readError(), "line 1 is longer than 65536 bytes");
    EXPECT_LE(zeros.served, app::kMaxScriptLineBytes + 8192);  // read no further than the limit
}

TEST(ScriptLines, AnEndAskedFromOutsideStopsAScriptThatNeverEnds) {
    platform::Runtime rt;
    Endless yes("wait 0\n");
    std::istream in(&yes);
    std::ostringstream out;
    int asked = 0;
    app::ScriptDriver::Hooks hooks;
    hooks.endRequested = [&] { return ++asked > 3; };  // the signal comes while the fourth line waits
    app::ScriptDriver driver(rt, out, hooks);
    EXPECT_TRUE(driver.run(in));  // every line answered was answered ok
    EXPECT_EQ(out.str(), "ok\nok\nok\n");
    EXPECT_TRUE(driver.finished());
    EXPECT_TRUE(driver.readError().empty());
}

}  // namespace
