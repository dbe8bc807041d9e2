/*
 * Formats a printf-style message into a LogLine and hands it to the one installed sink, or to
 * stderr when none is set. Both setters replace that same sink, so the last call wins.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

LogLineSink& sink() {
    static LogLineSink current;
    return current;
}

std::string format(const char* pattern, va_list args) {
    // vsnprintf uses up its va_list, so the measuring pass runs on a copy and args stays fresh for
    // the second.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    if (length <= 0) {
        return {};
    }
    // One more byte for the terminating zero, which the returned string leaves out.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), pattern, args);
    return {buffer.data(), static_cast<size_t>(length)};
}

void write(LogLine line) {
    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.joined().c_str());
    }
}

} // namespace

void log(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    std::string text = format(pattern, args);
    va_end(args);
    write({{}, LogPriority::Debug, std::move(text)});
}

void logAs(const char* tag, LogPriority priority, const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    std::string text = format(pattern, args);
    va_end(args);
    write({tag, priority, std::move(text)});
}

void setLogSink(LogSink s) {
    if (s) {
        sink() = [joinedSink = std::move(s)](const LogLine& line) { joinedSink(line.joined()); };
    } else {
        sink() = nullptr;
    }
}

void setLogLineSink(LogLineSink s) { sink() = std::move(s); }

} // namespace engine
