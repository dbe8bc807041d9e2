/*
 * Writes a log line first to the platform log (stderr off Android) and then offers it to the Java
 * helper, so a line logged during the Java call is still written locally although it is not
 * forwarded.
 */
#include "proj.android/jni/AndroidLogSink.h"

#include "platform/java/HostEnvironment.h"
#include "platform/java/JavaBridge.h"

#include <cstdio>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace android_log {

int androidPriority(engine::LogPriority priority) {
    switch (priority) {
    case engine::LogPriority::Debug:
        return 3;
    case engine::LogPriority::Info:
        return 4;
    case engine::LogPriority::Warn:
        return 5;
    case engine::LogPriority::Error:
        return 6;
    }
    return 3;
}

// The result may point into line.tag, so it is good only while the line lives unchanged.
const char* tagOf(const engine::LogLine& line) { return line.tag.empty() ? kGameTag : line.tag.c_str(); }

void write(const engine::LogLine& line) {
#ifdef __ANDROID__
    __android_log_write(androidPriority(line.priority), tagOf(line), line.text.c_str());
#else
    std::fprintf(stderr, "%s\n", line.joined().c_str());
#endif
    // A line logged while forwarding (the bridge's own complaint) is not forwarded again.
    thread_local bool forwarding = false;
    if (forwarding) {
        return;
    }
    // The flag is per thread: others can still forward their lines meanwhile.
    forwarding = true;
    platform::JavaBridge::callStaticMethod(platform::HostEnvironment::kHelperClass, "onLog",
                                           "(ILjava/lang/String;Ljava/lang/String;)V",
                                           {androidPriority(line.priority), tagOf(line), line.text});
    forwarding = false;
}

} // namespace android_log
