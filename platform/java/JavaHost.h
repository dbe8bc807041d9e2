// JavaHost: one backend of the Java bridge: something that can run a static Java method of the host.
// The JNI backend talks to a real JavaVM; the desktop backend is an in-process table of stand-ins.
// Calls arrive already checked: the signature parsed, every argument of the type it names.
#pragma once

#include "platform/java/JniSignature.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct JavaCall {
    std::string classPath; // slash-separated, "com/example/Activity"
    std::string method;
    std::string signature;
    JniSignature parsed;
    std::vector<JavaValue> arguments;
};

class JavaHost {
public:
    virtual ~JavaHost() = default;
    // Runs the call on the calling thread. Nothing when the class or the method is missing; otherwise
    // the returned java.lang.String (empty for null), or "" for methods that return something else.
    [[nodiscard]] virtual std::optional<std::string> callStatic(const JavaCall& call) = 0;
};

} // namespace platform
