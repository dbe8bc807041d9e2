/*
 * Asks the Java helper class argument-free questions through JavaBridge, with ask as the single
 * route.
 */
#include "platform/java/HostEnvironment.h"

#include "platform/java/JavaBridge.h"

namespace platform {

std::string HostEnvironment::languageCode() {
    return ask("getCurrentLanguage").value_or("en");
}

std::optional<std::string> HostEnvironment::assetRoot() {
    return ask("getAssetRoot");
}

std::optional<std::string> HostEnvironment::writablePath() {
    return ask("getWritablePath");
}

// A failed call and an empty answer both become nothing, so languageCode falls back to "en" in
// either case.
std::optional<std::string> HostEnvironment::ask(const char* method) {
    auto answer = JavaBridge::callStaticStringMethod(kHelperClass, method, kReturnsString);
    if (!answer || answer->empty()) {
        return std::nullopt;
    }
    return answer;
}

} // namespace platform
