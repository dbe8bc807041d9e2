// Log: the engine's one debug-log sink. Lines are printf-formatted; the platform decides where they go
// (stderr by default, the Android log, or a test's capture). A line carries who speaks (its tag: empty
// for the engine and the game themselves, the platform's sink names those) and its priority.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogPriority { Debug, Info, Warn, Error };

struct LogLine {
    std::string tag; // empty: the application's own line
    LogPriority priority = LogPriority::Debug;
    std::string text;

    // "tag: text", or the text alone when untagged: how stderr and the tests' captures show a line.
    [[nodiscard]] std::string joined() const { return tag.empty() ? text : tag + ": " + text; }
};

using LogSink = std::function<void(const std::string& line)>;
using LogLineSink = std::function<void(const LogLine& line)>;

// An untagged line at debug priority.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logAs(const char* tag, LogPriority priority, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Replaces the sink with one that gets each line joined; an empty function restores the default (stderr).
void setLogSink(LogSink sink);
// Replaces the sink with one that gets tag, priority and text apart; empty restores the default.
void setLogLineSink(LogLineSink sink);

} // namespace engine
