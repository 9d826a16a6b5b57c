#pragma once
// The game's diagnostic log: plain lines, no format. Every line goes to the log file when one is
// open and to standard error unless the log is quiet (the executable keeps the game's own lines
// off the terminal unless asked); a warning, a line the person running the game must see, goes to
// standard error also when the log is quiet. The script driver reads the lines written since its
// last look.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Writes one line to the log.
void log(std::string_view line);
// Writes one line to the log that also reaches the terminal when the log is quiet (progress that
// cannot be saved, a damaged file kept aside).
void warn(std::string_view line);

namespace logsink {
// Also writes every later line to this file (appending, or starting it afresh), in place of the
// file opened before. Returns false when it cannot be opened.
bool openFile(const std::string& path, bool fresh = false);
// Stops or resumes echoing every line, warnings too, to standard error (tests keep it quiet).
void setEchoToStderr(bool on);
// Keeps the lines that are not warnings off standard error (on) or not (off, the default).
void setQuiet(bool on);
// Every line written since the last call, oldest first.
std::vector<std::string> takeNew();
// Every line written since the process started (or since clear()).
const std::vector<std::string>& all();
// Forgets the lines kept in memory.
void clear();
}  // namespace logsink

}  // namespace platform
