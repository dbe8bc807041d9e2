/*
 * Fills a desktop host with canned handlers in two groups. The game's own calls come from one
 * table, report themselves and return an empty string; the helper's device facts return fixed text
 * and report nothing. The handlers hold copies of what they need, so the facts and the report
 * passed in may be gone by the time a call arrives.
 */
#include "Classes/StandInHost.h"

#include "Classes/HostClasses.h"
#include "platform/java/HostEnvironment.h"

#include <array>

namespace {

struct HostMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

constexpr std::array<HostMethod, 9> kMethods = {{
    {host_classes::kMainActivity, "showMore", host_classes::kReturnsActivity},
    {host_classes::kMainActivity, "hideMore", host_classes::kReturnsActivity},
    {host_classes::kMainActivity, "mainScreenTrue", host_classes::kReturnsActivity},
    {host_classes::kMainActivity, "mainScreenFalse", host_classes::kReturnsActivity},
    {host_classes::kMainActivity, "getInstance", host_classes::kReturnsActivity},
    {host_classes::kMainActivity, "call_multilang", host_classes::kTakesString},
    {host_classes::kAndroidJni, "SaveImageAndroidJNI", host_classes::kTakesString},
    {host_classes::kBaseActivity, "showInterstitialAd", host_classes::kVoid},
    {host_classes::kAnalytics, "sendScreen", host_classes::kTakesString},
}};

} // namespace

void StandInHost::registerAll(platform::DesktopJavaHost& host, const HostFacts& facts, const Report& report) {
    for (const HostMethod& method : kMethods) {
        // The handler outlives this pass of the loop, so it captures its own copy of the name.
        const std::string name = method.name;
        host.registerMethod(method.classPath, method.name, method.signature,
                            [name, report](const std::vector<std::string>& arguments) {
                                if (report) {
                                    // Arguments after the first are left out of the line.
                                    report(arguments.empty() ? name : name + " " + arguments.front());
                                }
                                // Methods that return nothing or an object get this empty string
                                // too, since a handler has to return text.
                                return std::string();
                            });
    }
    answerLanguage(host, facts.languageCode);
    const std::array<std::pair<const char*, std::string>, 2> answers = {{
        {"getAssetRoot", facts.assetRoot},
        {"getWritablePath", facts.writablePath},
    }};
    for (const auto& [method, answer] : answers) {
        // The init capture copies the text out of the structured binding, so the handler does not
        // depend on the local array.
        host.registerMethod(platform::HostEnvironment::kHelperClass, method, platform::HostEnvironment::kReturnsString,
                            [answer = answer](const std::vector<std::string>&) { return answer; });
    }
}

void StandInHost::answerLanguage(platform::DesktopJavaHost& host, const std::string& code) {
    host.registerMethod(platform::HostEnvironment::kHelperClass, "getCurrentLanguage",
                        platform::HostEnvironment::kReturnsString,
                        [code](const std::vector<std::string>&) { return code; });
}
