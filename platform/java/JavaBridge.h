// JavaBridge: how the game calls static methods of its Java host. One backend at a time (JNI or the
// desktop table); without one, every call finds nothing. Arguments are strings, ints, floats and
// booleans; each Java string is created for the call and released right after it. A missing class or method, or a signature that does not match the
// arguments, makes the call a no-op that reports false; the bridge never throws.
#pragma once

#include "platform/java/JavaHost.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class JavaBridge {
public:
    // Replaces the backend; null leaves the bridge without a host.
    static void setHost(std::unique_ptr<JavaHost> host);
    [[nodiscard]] static bool hasHost();

    // True when the method was found and called; its result, if any, is dropped.
    static bool callStaticMethod(const std::string& classPath, const std::string& method, const std::string& signature,
                                 const std::vector<JavaValue>& arguments = {});
    // For methods that return java.lang.String: the text, or nothing when the call could not be made.
    [[nodiscard]] static std::optional<std::string>
    callStaticStringMethod(const std::string& classPath, const std::string& method, const std::string& signature,
                           const std::vector<JavaValue>& arguments = {});

private:
    static std::optional<std::string> call(const std::string& classPath, const std::string& method,
                                           const std::string& signature, const std::vector<JavaValue>& arguments);
};

} // namespace platform
