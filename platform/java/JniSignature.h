// JniSignature: reads a JNI method signature such as "(Ljava/lang/String;)V" into what the Java bridge
// needs to make the call: the type of each parameter and the return kind.
// Pure parsing; knows nothing of a JavaVM. A malformed signature parses to nothing.
#pragma once

#include "platform/java/JavaValue.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class JavaReturn { Void, String, Object, Boolean, Int, OtherPrimitive };

struct JniSignature {
    std::vector<JavaType> parameters; // Other: a type the bridge cannot pass (arrays, other objects, long…)
    JavaReturn returns = JavaReturn::Void;

    [[nodiscard]] static std::optional<JniSignature> parse(const std::string& signature);
};

} // namespace platform
