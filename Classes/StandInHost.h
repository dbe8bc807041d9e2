// StandInHost: the host methods the game calls, for runs without Java (the desktop runner, tests).
// Each one reports the call as one line ("showMore", "sendScreen snugglepawsgala_Main_Screen") and
// does nothing else; the helper's device facts come from the given answers.
#pragma once

#include "platform/java/DesktopJavaHost.h"

#include <functional>
#include <string>

struct HostFacts {
    std::string languageCode = "en";
    std::string assetRoot;
    std::string writablePath;
};

class StandInHost {
public:
    using Report = std::function<void(const std::string& line)>;

    static void registerAll(platform::DesktopJavaHost& host, const HostFacts& facts, const Report& report);
    // The device language from now on.
    static void answerLanguage(platform::DesktopJavaHost& host, const std::string& code);
};
