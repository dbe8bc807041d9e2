/*
 * Looks calls up in a table keyed by class path, method and signature together, so overloads of
 * one name are separate entries.
 */
#include "platform/java/DesktopJavaHost.h"

namespace platform {

void DesktopJavaHost::registerMethod(const std::string& classPath, const std::string& method,
                                     const std::string& signature, Method body) {
    // Registering the same key again replaces the earlier body.
    methods_[Key{classPath, method, signature}] = std::move(body);
}

void DesktopJavaHost::unregisterMethod(const std::string& classPath, const std::string& method,
                                       const std::string& signature) {
    methods_.erase(Key{classPath, method, signature});
}

std::optional<std::string> DesktopJavaHost::callStatic(const JavaCall& call) {
    const auto found = methods_.find(Key{call.classPath, call.method, call.signature});
    if (found == methods_.end()) {
        return std::nullopt;
    }
    // Copied: a host method may register or remove methods while it runs.
    const Method body = found->second;
    std::vector<std::string> arguments;
    arguments.reserve(call.arguments.size());
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(argument.asText());
    }
    // An entry with an empty function still counts as found and answers "".
    std::string result = body ? body(arguments) : std::string();
    // A method that does not return a String yields "" rather than nothing, which tells the caller
    // that it was found and run.
    return call.parsed.returns == JavaReturn::String ? result : std::string();
}

} // namespace platform
