// AndroidLogSink: where the library's log lines go inside the host. Each line is written to the
// platform log under its own tag (the engine's and the game's lines under the game's tag) at its own
// priority, so `logcat -s GoogleAnalyticsJni` shows the analytics bridge alone; off Android the line
// goes to stderr instead. Each line is also offered to the host's helper, which may show or record it.
#pragma once

#include "engine/base/Log.h"

namespace android_log {

constexpr const char* kGameTag = "SnugglePawsGala";

// The android.util.Log priority number of a line's priority (DEBUG 3, INFO 4, WARN 5, ERROR 6).
[[nodiscard]] int androidPriority(engine::LogPriority priority);
// The tag a line is written under.
[[nodiscard]] const char* tagOf(const engine::LogLine& line);

void write(const engine::LogLine& line);

} // namespace android_log
