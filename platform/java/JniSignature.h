// JniSignature: reads a JNI method signature such as "(Ljava/lang/String;)V" into what the Java bridge
// needs to make the call: how many parameters, whether each is a java.lang.String, and the return kind.
// Pure parsing; knows nothing of a JavaVM. A malformed signature parses to nothing.
#pragma once

#include <optional>
#include <string>

namespace platform {

enum class JavaReturn { Void, String, Object, Boolean, Int, OtherPrimitive };

struct JniSignature {
    int parameterCount = 0;
    bool allParametersAreStrings = true;
    JavaReturn returns = JavaReturn::Void;

    [[nodiscard]] static std::optional<JniSignature> parse(const std::string& signature);
};

} // namespace platform
