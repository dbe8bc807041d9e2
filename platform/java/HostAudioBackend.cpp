/*
 * Turns each audio request into a static Java call through JavaBridge, keeping no state of its
 * own. Every method pairs a Java name with a JNI signature, and the bridge refuses the call unless
 * the arguments match that signature in number, type and order.
 */
#include "platform/java/HostAudioBackend.h"

#include "platform/java/JavaBridge.h"

namespace platform {

namespace {

// JNI signatures: parameter types in brackets, then V for a void return.
constexpr const char* kNoArguments = "()V";
constexpr const char* kTakesId = "(I)V";
constexpr const char* kTakesVolume = "(F)V";

// Ids grow from 1 and are never reused; Java's int holds every id a session can reach.
int javaId(unsigned id) { return static_cast<int>(id); }

} // namespace

void HostAudioBackend::call(const char* method, const char* signature, const std::vector<JavaValue>& arguments) {
    // A missing method is a silent no-op, as for every host call.
    (void)JavaBridge::callStaticMethod(kAudioClass, method, signature, arguments);
}

// The braces become a String and a Boolean, matching the signature's order. The name is not sent;
// the host gets the path.
void HostAudioBackend::playMusic(const std::string& /*name*/, const std::string& path, bool loop) {
    call("playBackgroundMusic", "(Ljava/lang/String;Z)V", {path, loop});
}

void HostAudioBackend::pauseMusic() { call("pauseBackgroundMusic", kNoArguments); }

void HostAudioBackend::resumeMusic() { call("resumeBackgroundMusic", kNoArguments); }

void HostAudioBackend::stopMusic() { call("stopBackgroundMusic", kNoArguments); }

void HostAudioBackend::setMusicVolume(float volume) { call("setBackgroundMusicVolume", kTakesVolume, {volume}); }

// The id goes through javaId because JavaValue has no constructor for unsigned.
void HostAudioBackend::playEffect(unsigned id, const std::string& /*name*/, const std::string& path, bool loop) {
    call("playEffect", "(ILjava/lang/String;Z)V", {javaId(id), path, loop});
}

void HostAudioBackend::stopEffect(unsigned id) { call("stopEffect", kTakesId, {javaId(id)}); }

void HostAudioBackend::pauseEffect(unsigned id) { call("pauseEffect", kTakesId, {javaId(id)}); }

void HostAudioBackend::resumeEffect(unsigned id) { call("resumeEffect", kTakesId, {javaId(id)}); }

void HostAudioBackend::stopAllEffects() { call("stopAllEffects", kNoArguments); }

void HostAudioBackend::setEffectsVolume(float volume) { call("setEffectsVolume", kTakesVolume, {volume}); }

} // namespace platform
