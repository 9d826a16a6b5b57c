#pragma once
// The game's diagnostic log: plain lines, no levels, no format. Every line goes to standard error
// and, when a log file is open, to that file; the script driver reads the lines written since its
// last look.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Writes one line to the log.
void log(std::string_view line);

namespace logsink {
// Also writes every later line to this file (appending). Returns false when it cannot be opened.
bool openFile(const std::string& path);
// Stops or resumes echoing lines to standard error (tests keep it quiet).
void setEchoToStderr(bool on);
// Every line written since the last call, oldest first.
std::vector<std::string> takeNew();
// Every line written since the process started (or since clear()).
const std::vector<std::string>& all();
// Forgets the lines kept in memory.
void clear();
}  // namespace logsink

}  // namespace platform
