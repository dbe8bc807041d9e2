// WebHost: the host methods the game calls, answered by the page. Every call is logged to the console
// and to the page's host log ("showMore", "sendScreen snugglepawsgala_Main_Screen"); sharing offers the
// saved picture as a download. The device language is the browser's.
#pragma once

#include "platform/java/DesktopJavaHost.h"

#include <string>

class WebHost {
public:
    // `languageCode`: the two-letter code the game is told; `writablePath`: where the picture is saved.
    static void registerAll(platform::DesktopJavaHost& host, const std::string& languageCode,
                            const std::string& assetRoot, const std::string& writablePath);
    // The primary subtag of a browser language tag, in lower case: "en-GB" → "en", "" → "en".
    [[nodiscard]] static std::string languageCodeOf(const std::string& tag);
};
