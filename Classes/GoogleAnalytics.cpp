#include "Classes/GoogleAnalytics.h"

#include "Classes/HostClasses.h"
#include "engine/base/Log.h"
#include "platform/java/JavaBridge.h"

namespace {
// The analytics bridge speaks under its own log tag, so the platform log can show its lines alone.
constexpr const char* kLogTag = "GoogleAnalyticsJni";
} // namespace

void GoogleAnalytics::sendScreen(const std::string& name) {
    engine::logAs(kLogTag, engine::LogPriority::Debug, "called");
    if (!platform::JavaBridge::callStaticMethod(host_classes::kAnalytics, "sendScreen", host_classes::kTakesString,
                                                {name})) {
        engine::logAs(kLogTag, engine::LogPriority::Debug, "Failed to find static method of sendScreen");
    }
}
