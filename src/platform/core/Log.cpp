/*
 * Funnels both log calls into one process-wide sink that keeps each line in memory, then copies it
 * to standard error and an open file as the switches allow.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace platform {
namespace {
struct Sink {
    std::vector<std::string> lines;
    // Index of the first line takeNew has not returned; never beyond lines.size().
    size_t unread = 0;
    std::ofstream file;
    bool echo = true;
    bool quiet = false;
};
Sink& sink() {
    static Sink s;
    return s;
}

void write(std::string_view line, bool warning) {
    Sink& s = sink();
    s.lines.emplace_back(line);
    if (s.echo && (warning || !s.quiet)) {
        std::cerr << line << '\n';
    }
    if (s.file.is_open()) {
        s.file << line << '\n';
        // Flushed per line so the file already holds the last lines if the process dies abruptly.
        s.file.flush();
    }
}
}  // namespace

void log(std::string_view line) { write(line, false); }
void warn(std::string_view line) { write(line, true); }

namespace logsink {
bool openFile(const std::string& path, bool fresh) {
    Sink& s = sink();
    // Opening a stream that is still open would fail.
    s.file.close();
    s.file.open(path, fresh ? std::ios::trunc : std::ios::app);
    return s.file.is_open();
}
void setEchoToStderr(bool on) { sink().echo = on; }
void setQuiet(bool on) { sink().quiet = on; }
std::vector<std::string> takeNew() {
    Sink& s = sink();
    // With 5 lines and unread at 3, this copies the last 2.
    std::vector<std::string> out(s.lines.begin() + static_cast<long>(s.unread), s.lines.end());
    s.unread = s.lines.size();
    return out;
}
const std::vector<std::string>& all() { return sink().lines; }
void clear() {
    sink().lines.clear();
    // Must drop to zero with the lines, or takeNew would start past the end.
    sink().unread = 0;
}
}  // namespace logsink
}  // namespace platform
