#include "Classes/GoogleAnalytics.h"

#include "Classes/HostClasses.h"
#include "engine/base/Log.h"
#include "platform/java/JavaBridge.h"

void GoogleAnalytics::sendScreen(const std::string& name) {
    engine::log("GoogleAnalyticsJni: called");
    if (!platform::JavaBridge::callStaticMethod(host_classes::kAnalytics, "sendScreen", host_classes::kTakesString,
                                                {name})) {
        engine::log("GoogleAnalyticsJni: Failed to find static method of sendScreen");
    }
}
