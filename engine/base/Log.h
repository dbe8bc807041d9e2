// Log: the engine's one debug-log sink. Lines are printf-formatted; the platform decides where they go
// (stderr by default, the Android log, or a test's capture).
#pragma once

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Replaces the sink; an empty function restores the default (stderr).
void setLogSink(LogSink sink);

} // namespace engine
