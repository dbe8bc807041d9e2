// DesktopJavaHost: the Java bridge backend for desktop runs and tests. Host methods are C++ functions
// registered by class path, name and signature; a call to anything unregistered finds nothing, exactly
// as a JNI lookup of a missing method would.
#pragma once

#include "platform/java/JavaHost.h"

#include <functional>
#include <map>
#include <tuple>

namespace platform {

class DesktopJavaHost final : public JavaHost {
public:
    // Gets the call's arguments as text (JavaValue::asText); returns the String result (ignored for other return types).
    using Method = std::function<std::string(const std::vector<std::string>& arguments)>;

    void registerMethod(const std::string& classPath, const std::string& method, const std::string& signature,
                        Method body);
    void unregisterMethod(const std::string& classPath, const std::string& method, const std::string& signature);

    [[nodiscard]] std::optional<std::string> callStatic(const JavaCall& call) override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, Method> methods_;
};

} // namespace platform
