// The native half of the JVM host's stand-in for the Android GL surface: a windowless GL ES 2 context
// with a pbuffer as its default framebuffer, made current on the calling (frame) thread. Creating it
// again destroys the old context first, as Android does when the app comes back from the background.
// It links EGL and GL only, never the game: the game's library must find the context as on a device.
#include "platform/egl/EglOffscreenContext.h"

#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
// The stand-in's one surface, as a device has one GL surface for the activity.
std::unique_ptr<EglOffscreenContext>& surface() {
    static std::unique_ptr<EglOffscreenContext> current;
    return current;
}
} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_org_snugglepaws_test_EglSurface_create(JNIEnv* /*env*/, jclass /*clazz*/, jint width,
                                                                      jint height) {
    surface().reset();
    std::string why;
    surface() = EglOffscreenContext::create(width, height, why);
    if (!surface()) {
        std::fprintf(stderr, "EglSurface: %s\n", why.c_str());
        return JNI_FALSE;
    }
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_org_snugglepaws_test_EglSurface_destroy(JNIEnv* /*env*/, jclass /*clazz*/) {
    surface().reset();
}

// The share of the default framebuffer's pixels that are not black, 0..1.
JNIEXPORT jdouble JNICALL Java_org_snugglepaws_test_EglSurface_litShare(JNIEnv* /*env*/, jclass /*clazz*/) {
    if (!surface()) {
        return 0;
    }
    const int width = surface()->width();
    const int height = surface()->height();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::size_t lit = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        lit += pixels[i] + pixels[i + 1] + pixels[i + 2] > 30 ? 1 : 0;
    }
    return static_cast<double>(lit) / static_cast<double>(width * height);
}

} // extern "C"
