// The native methods the host calls: JNI_OnLoad, the GL renderer's natives, and AndroidJNI's natives.
// Each only unpacks Java values (every local reference and string released) and hands them to NativeGame.
#include "engine/base/Log.h"
#include "platform/java/JavaBridge.h"
#include "platform/java/JniJavaHost.h"
#include "platform/java/JniRefs.h"
#include "proj.android/jni/AndroidLogSink.h"
#include "proj.android/jni/NativeGame.h"

#include <jni.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Copies three parallel arrays into native points, so nothing refers to Java memory afterwards. A
// null or too short array gives an empty list, which the callers still pass on to
// NativeGame::touches.
std::vector<engine::TouchPoint> touchPoints(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    std::vector<engine::TouchPoint> points;
    if (ids == nullptr || xs == nullptr || ys == nullptr) {
        return points;
    }
    const jsize count = env->GetArrayLength(ids);
    // The ids set the count: with 2 ids and 3 xs the third x is ignored, while 2 ids and 1 x drop
    // the whole event. Without this check the region copies below could run out of bounds and
    // leave a Java exception pending.
    if (env->GetArrayLength(xs) < count || env->GetArrayLength(ys) < count) {
        engine::log("NativeGame: touch arrays of different lengths; ignored");
        return points;
    }
    std::vector<jint> idValues(static_cast<std::size_t>(count));
    std::vector<jfloat> xValues(static_cast<std::size_t>(count));
    std::vector<jfloat> yValues(static_cast<std::size_t>(count));
    env->GetIntArrayRegion(ids, 0, count, idValues.data());
    env->GetFloatArrayRegion(xs, 0, count, xValues.data());
    env->GetFloatArrayRegion(ys, 0, count, yValues.data());
    for (std::size_t i = 0; i < idValues.size(); ++i) {
        points.push_back(engine::TouchPoint{idValues[i], engine::Vec2{xValues[i], yValues[i]}});
    }
    return points;
}

// Wraps one finger in a list of one, so begin and end take the same path into NativeGame as the
// array-based move and cancel.
void oneTouch(engine::TouchPhase phase, jint id, jfloat x, jfloat y) {
    NativeGame::instance().touches(phase, {engine::TouchPoint{id, engine::Vec2{x, y}}});
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    // The host is set before the log sink, because the sink forwards its lines through the bridge.
    platform::JavaBridge::setHost(std::make_unique<platform::JniJavaHost>(vm));
    engine::setLogLineSink(android_log::write);
    // The VM refuses to load the library if it does not support the version returned here.
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_snugglepaws_engine_GameRenderer_nativeInit(JNIEnv* /*env*/, jclass /*clazz*/,
                                                                           jint width, jint height) {
    // Needs the GL context current on this thread: the first call launches the application, later
    // ones reload GL state.
    NativeGame::instance().surfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_org_snugglepaws_engine_GameRenderer_nativeRender(JNIEnv* /*env*/, jclass /*clazz*/,
                                                                             jfloat dt) {
    // Work posted from other threads runs inside this call, before the scene is drawn.
    NativeGame::instance().renderFrame(dt);
}

JNIEXPORT void JNICALL Java_org_snugglepaws_engine_GameRenderer_nativeTouchesBegin(JNIEnv* /*env*/, jclass /*clazz*/,
                                                                                   jint id, jfloat x, jfloat y) {
    oneTouch(engine::TouchPhase::Began, id, x, y);
}

JNIEXPORT void JNICALL Java_org_snugglepaws_engine_GameRenderer_nativeTouchesEnd(JNIEnv* /*env*/, jclass /*clazz*/,
                                                                                 jint id, jfloat x, jfloat y) {
    oneTouch(engine::TouchPhase::Ended, id, x, y);
}

JNIEXPORT void JNICALL Java_org_snugglepaws_engine_GameRenderer_nativeTouchesMove(JNIEnv* env, jclass /*clazz*/,
                                                                                  jintArray ids, jfloatArray xs,
                                                                                  jfloatArray ys) {
    NativeGame::instance().touches(engine::TouchPhase::Moved, touchPoints(env, ids, xs, ys));
}

JNIEXPORT void JNICALL Java_org_snugglepaws_engine_GameRenderer_nativeTouchesCancel(JNIEnv* env, jclass /*clazz*/,
                                                                                    jintArray ids, jfloatArray xs,
                                                                                    jfloatArray ys) {
    NativeGame::instance().touches(engine::TouchPhase::Cancelled, touchPoints(env, ids, xs, ys));
}

JNIEXPORT jboolean JNICALL Java_org_snugglepaws_engine_GameRenderer_nativeKeyEvent(JNIEnv* /*env*/, jclass /*clazz*/,
                                                                                   jint keyCode, jboolean pressed) {
    // JNI_TRUE means the key was taken. The back key gives it for press and release alike, though
    // only the press acts; other keys give JNI_FALSE.
    return NativeGame::instance().keyEvent(keyCode, pressed == JNI_TRUE) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_snugglepaws_engine_GameRenderer_nativeOnPause(JNIEnv* /*env*/, jclass /*clazz*/) {
    // Acts at once on the calling thread, unlike the two posted calls below, and cancels live
    // touches before the application goes to the background.
    NativeGame::instance().pause();
}

JNIEXPORT void JNICALL Java_org_snugglepaws_engine_GameRenderer_nativeOnResume(JNIEnv* /*env*/, jclass /*clazz*/) {
    // Ignored while no application exists, as when a resume comes before the first surface.
    NativeGame::instance().resume();
}

// May come from any Java thread: the value is copied and handled on the game thread.
JNIEXPORT void JNICALL Java_com_snugglepaws_gala_AndroidJNI_ScaleMyView(JNIEnv* env, jclass /*clazz*/, jstring value) {
    // A null value leaves this empty, and demoClass::ScaleMyView then gets a null pointer. The
    // text has to be copied here, as the Java reference is valid only during this call.
    std::optional<std::string> text;
    if (value != nullptr) {
        text = platform::stringFromJava(env, value);
    }
    NativeGame::instance().postScaleMyView(std::move(text));
}

JNIEXPORT void JNICALL Java_com_snugglepaws_gala_AndroidJNI_saveShareCallback(JNIEnv* /*env*/, jclass /*clazz*/) {
    NativeGame::instance().postShareDone();
}

} // extern "C"
