// The native half of the JVM host's SDL probe. It links the same shared SDL as the game's library, so
// SDL_WasInit reports what the game started inside the host process.
#include <SDL.h>
#include <jni.h>

extern "C" JNIEXPORT jint JNICALL Java_org_snugglepaws_test_SdlProbe_startedSubsystems(JNIEnv* /*env*/,
                                                                                       jclass /*clazz*/) {
    return static_cast<jint>(SDL_WasInit(0));
}
