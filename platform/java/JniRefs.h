// JniRefs: owners for JNI handles, so that every local reference and every borrowed string buffer is
// released on every path. Only the JNI backend and the native entry points use them.
#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <type_traits>

namespace platform {

struct LocalRefDeleter {
    JNIEnv* env;
    void operator()(jobject ref) const { env->DeleteLocalRef(ref); }
};

// A local reference of any JNI reference type (jclass, jstring, jobject ...).
template <class JRef> using LocalRef = std::unique_ptr<std::remove_pointer_t<JRef>, LocalRefDeleter>;

template <class JRef> [[nodiscard]] LocalRef<JRef> makeLocalRef(JNIEnv* env, JRef ref) {
    return LocalRef<JRef>(ref, LocalRefDeleter{env});
}

// The text of a Java string as UTF-8; "" for null. The JVM's buffer is released before returning.
[[nodiscard]] inline std::string stringFromJava(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    struct CharsDeleter {
        JNIEnv* env;
        jstring text;
        void operator()(const char* chars) const { env->ReleaseStringUTFChars(text, chars); }
    };
    const std::unique_ptr<const char, CharsDeleter> chars(env->GetStringUTFChars(text, nullptr),
                                                          CharsDeleter{env, text});
    return chars ? std::string(chars.get()) : std::string();
}

} // namespace platform
