#include "proj.web/WebHost.h"

#include "Classes/HostClasses.h"
#include "Classes/StandInHost.h"
#include "engine/base/Log.h"
#include "platform/web/WebPage.h"

#include <cctype>

void WebHost::registerAll(platform::DesktopJavaHost& host, const std::string& languageCode,
                          const std::string& assetRoot, const std::string& writablePath) {
    StandInHost::registerAll(host, HostFacts{languageCode, assetRoot, writablePath}, &platform::WebPage::hostLine);
    host.registerMethod(host_classes::kAndroidJni, "SaveImageAndroidJNI", host_classes::kTakesString,
                        [writablePath](const std::vector<std::string>& arguments) {
                            const std::string name = arguments.empty() ? std::string() : arguments.front();
                            platform::WebPage::hostLine("SaveImageAndroidJNI " + name);
                            // The name is appended straight to writablePath, so the path must end
                            // in a slash and the name must hold none.
                            if (!name.empty() && name.find('/') == std::string::npos) {
                                platform::WebPage::download(writablePath + name, name);
                                // The download is the whole share: the game hears at once that it is done.
                                engine::log("Sharing Done");
                            }
                            return std::string();
                        });
}

std::string WebHost::languageCodeOf(const std::string& tag) {
    std::string code;
    for (const char c : tag) {
        if (c == '-' || c == '_') {
            break;
        }
        // tolower is undefined for negative char values, hence the cast.
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code.empty() ? std::string("en") : code;
}
