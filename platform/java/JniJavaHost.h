// JniJavaHost: the Java bridge backend over a real JavaVM. Finds the class by its slash-separated path
// and the static method by name and signature; a missing one clears the pending Java exception and
// makes the call a no-op. A Java exception thrown by the method itself is logged and cleared.
#pragma once

#include "platform/java/JavaHost.h"

#include <jni.h>

namespace platform {

class JniJavaHost final : public JavaHost {
public:
    // The VM lives as long as the process.
    explicit JniJavaHost(JavaVM* vm);

    [[nodiscard]] std::optional<std::string> callStatic(const JavaCall& call) override;

private:
    JavaVM* vm_; // not owning
};

} // namespace platform
