/*
 * Checks each call against its JNI signature and passes it to the one installed host. Both public
 * calls end in call, which parses, compares the arguments, and only then looks for a host, so a
 * mismatch is logged even when none is set.
 */
#include "platform/java/JavaBridge.h"

#include "engine/base/Log.h"

namespace platform {

namespace {
// A function-local static is built on first use, so setHost works even during static
// initialisation elsewhere.
std::unique_ptr<JavaHost>& currentHost() {
    static std::unique_ptr<JavaHost> host;
    return host;
}
// Compares count, then types by position: (IZ)V takes {7, true} but refuses {true, 7} at the first
// argument. No conversion is tried.
bool fits(const JniSignature& signature, const std::vector<JavaValue>& arguments) {
    if (signature.parameters.size() != arguments.size()) {
        return false;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (signature.parameters[i] != arguments[i].type()) {
            return false;
        }
    }
    return true;
}

} // namespace

void JavaBridge::setHost(std::unique_ptr<JavaHost> host) {
    currentHost() = std::move(host);
}

bool JavaBridge::hasHost() {
    return currentHost() != nullptr;
}

bool JavaBridge::callStaticMethod(const std::string& classPath, const std::string& method, const std::string& signature,
                                  const std::vector<JavaValue>& arguments) {
    // A void method that ran gives "", which still has a value and so counts as success.
    return call(classPath, method, signature, arguments).has_value();
}

std::optional<std::string> JavaBridge::callStaticStringMethod(const std::string& classPath, const std::string& method,
                                                              const std::string& signature,
                                                              const std::vector<JavaValue>& arguments) {
    const auto parsed = JniSignature::parse(signature);
    // An unparsable signature passes this test on purpose: call parses it again, logs it and
    // returns nothing.
    if (parsed && parsed->returns != JavaReturn::String) {
        engine::log("JavaBridge: %s.%s%s does not return a String", classPath.c_str(), method.c_str(),
                    signature.c_str());
        return std::nullopt;
    }
    return call(classPath, method, signature, arguments);
}

std::optional<std::string> JavaBridge::call(const std::string& classPath, const std::string& method,
                                            const std::string& signature, const std::vector<JavaValue>& arguments) {
    const auto parsed = JniSignature::parse(signature);
    if (!parsed || !fits(*parsed, arguments)) {
        engine::log("JavaBridge: signature %s does not fit the %zu argument(s) given to %s.%s", signature.c_str(),
                    arguments.size(), classPath.c_str(), method.c_str());
        return std::nullopt;
    }
    if (!currentHost()) {
        return std::nullopt;
    }
    return currentHost()->callStatic(JavaCall{classPath, method, signature, *parsed, arguments});
}

} // namespace platform
