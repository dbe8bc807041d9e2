/*
 * Runs static Java methods for C++ code on whichever thread asks. callStatic gets a JNIEnv for
 * that thread, resolves class and method, lays the arguments out as an array of jvalue, and picks
 * the JNI call by the return kind already parsed into the JavaCall. Steps that can raise a Java
 * exception are followed by a check, because few JNI functions may be called while one is pending.
 * The result is nothing when the call could not be made; a call that was made gives a string,
 * empty unless Java returned text.
 */
#include "platform/java/JniJavaHost.h"

#include "engine/base/Log.h"
#include "platform/java/JniRefs.h"
#include "platform/java/ModifiedUtf8.h"

#include <vector>

namespace platform {

namespace {

// The calling thread's JNIEnv; a thread the VM does not know is attached for the call and detached after.
class ThreadEnv {
public:
    explicit ThreadEnv(JavaVM* vm) : vm_(vm) {
        void* env = nullptr;
        const jint status = vm_->GetEnv(&env, JNI_VERSION_1_4);
        if (status == JNI_OK) {
            env_ = static_cast<JNIEnv*>(env);
        } else if (status == JNI_EDETACHED &&
                   vm_->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr) == JNI_OK) {
            // Only an attachment made here is undone. Detaching a thread that was attached before
            // would pull the JNIEnv from under the code that still uses it.
            attached_ = true;
        }
    }
    ~ThreadEnv() {
        if (attached_) {
            vm_->DetachCurrentThread();
        }
    }
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;

    [[nodiscard]] JNIEnv* get() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

bool clearException(JNIEnv* env) {
    if (env->ExceptionCheck() == JNI_FALSE) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

} // namespace

JniJavaHost::JniJavaHost(JavaVM* vm) : vm_(vm) {}

std::optional<std::string> JniJavaHost::callStatic(const JavaCall& call) {
    // Declared before every local reference, so it is destroyed last: DeleteLocalRef needs the
    // thread to be still attached.
    const ThreadEnv threadEnv(vm_);
    JNIEnv* env = threadEnv.get();
    if (env == nullptr) {
        engine::log("JavaBridge: no JNIEnv for this thread");
        return std::nullopt;
    }
    const auto javaClass = makeLocalRef(env, env->FindClass(call.classPath.c_str()));
    if (clearException(env) || !javaClass) {
        return std::nullopt;
    }
    const jmethodID methodId = env->GetStaticMethodID(javaClass.get(), call.method.c_str(), call.signature.c_str());
    if (clearException(env) || methodId == nullptr) {
        return std::nullopt;
    }

    // Owns the Java strings until the call has returned, since `values` holds bare handles only.
    // Growing the vector moves the owners and leaves the handles as they are.
    std::vector<LocalRef<jstring>> strings;
    std::vector<jvalue> values(call.arguments.size());
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        const JavaValue& argument = call.arguments[i];
        switch (argument.type()) {
        case JavaType::Int:
            values[i].i = argument.intValue();
            // `continue` goes to the next argument; a `break` leaves the switch and reaches the
            // string conversion below it.
            continue;
        case JavaType::Float:
            values[i].f = argument.floatValue();
            continue;
        case JavaType::Boolean:
            values[i].z = argument.booleanValue() ? JNI_TRUE : JNI_FALSE;
            continue;
        case JavaType::String:
        case JavaType::Other:
            break;
        }
        // Arguments may carry text from files: NewStringUTF takes valid modified UTF-8 only.
        const std::string text = toModifiedUtf8(argument.text());
        strings.push_back(makeLocalRef(env, env->NewStringUTF(text.c_str())));
        if (clearException(env) || !strings.back()) {
            engine::log("JavaBridge: could not make a Java string for %s.%s", call.classPath.c_str(),
                        call.method.c_str());
            return std::nullopt;
        }
        values[i].l = strings.back().get();
    }

    std::string result;
    switch (call.parsed.returns) {
    case JavaReturn::Void:
        env->CallStaticVoidMethodA(javaClass.get(), methodId, values.data());
        break;
    case JavaReturn::String: {
        const auto text = makeLocalRef(
            env, static_cast<jstring>(env->CallStaticObjectMethodA(javaClass.get(), methodId, values.data())));
        // With an exception pending the characters must not be fetched. It is left pending here
        // for the check after the switch.
        if (env->ExceptionCheck() == JNI_FALSE) {
            result = stringFromJava(env, text.get());
        }
        break;
    }
    case JavaReturn::Object: {
        // The result is dropped, its local reference with it.
        const auto dropped = makeLocalRef(env, env->CallStaticObjectMethodA(javaClass.get(), methodId, values.data()));
        break;
    }
    case JavaReturn::Boolean:
        // The value is not passed on: for Boolean, as for Int, the caller gets "" as the sign that
        // the call was made.
        env->CallStaticBooleanMethodA(javaClass.get(), methodId, values.data());
        break;
    case JavaReturn::Int:
        env->CallStaticIntMethodA(javaClass.get(), methodId, values.data());
        break;
    case JavaReturn::OtherPrimitive:
        engine::log("JavaBridge: return type of %s%s is not supported", call.method.c_str(), call.signature.c_str());
        return std::nullopt;
    }
    // A method that threw still counts as called, so "" is returned and not nothing.
    if (clearException(env)) {
        engine::log("JavaBridge: %s.%s threw; exception cleared", call.classPath.c_str(), call.method.c_str());
    }
    return result;
}

} // namespace platform
