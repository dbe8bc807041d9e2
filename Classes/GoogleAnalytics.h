// GoogleAnalytics: reports the name of each screen the child opens to the host's analytics class.
#pragma once

#include <string>

class GoogleAnalytics {
public:
    static void sendScreen(const std::string& name);
};
