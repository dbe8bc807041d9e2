/*
 * Sets up a GL ES 2 context that draws into an off-screen pbuffer, so rendering needs no window.
 * create() goes through display, API, configuration, context and surface in that order, as each
 * step needs the ones before, and ends with the context current on the calling thread. On failure
 * it returns null with the reason in why, and the destructor releases whatever had been made.
 */
#include "platform/egl/EglOffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

namespace {

// Call it right after the failing step: eglGetError describes only the latest EGL call on this
// thread, and reading it resets the code.
std::string eglFailure(const char* step) {
    char text[96];
    std::snprintf(text, sizeof text, "%s failed (EGL error 0x%x)", step, eglGetError());
    return text;
}

// Matches whole words in a space-separated list: "EGL_KHR_image" is not found in
// "EGL_KHR_image_base", because an underscore follows it. The name must not be empty, as the
// search moves on by its length.
bool hasExtension(const char* list, const char* name) {
    if (list == nullptr) {
        return false;
    }
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + length, name)) {
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) {
            return true;
        }
    }
    return false;
}

// Prefers Mesa's surfaceless platform, which needs no display server, and falls back to the
// default display if any step of that fails. The extension query may give null, which hasExtension
// takes as an empty list.
EGLDisplay openDisplay() {
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay != nullptr) {
            EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) {
                return display;
            }
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) {
        return display;
    }
    return EGL_NO_DISPLAY;
}

} // namespace

std::unique_ptr<EglOffscreenContext> EglOffscreenContext::create(int width, int height, std::string& why) {
    std::unique_ptr<EglOffscreenContext> made(new EglOffscreenContext());
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY) {
        why = eglFailure("opening an EGL display");
        return nullptr;
    }
    // The display stays initialised for the process: other contexts on it may still live.
    made->display_ = display;
    // Must come before eglCreateContext, which makes a context for the API bound on this thread.
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
        why = eglFailure("binding GL ES");
        return nullptr;
    }
    const EGLint configWanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                   EGL_RED_SIZE,        8,                   EGL_GREEN_SIZE,   8,
                                   EGL_BLUE_SIZE,       8,                   EGL_ALPHA_SIZE,   8,
                                   EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // Finding no match is still a success with a count of 0, so the count is tested too and the
    // message carries no error code.
    if (eglChooseConfig(display, configWanted, &config, 1, &configs) != EGL_TRUE || configs == 0) {
        why = "no EGL configuration for GL ES 2 with an RGBA8 pbuffer";
        return nullptr;
    }
    const EGLint contextWanted[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    made->context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextWanted);
    if (made->context_ == EGL_NO_CONTEXT) {
        why = eglFailure("creating a GL ES 2 context");
        return nullptr;
    }
    const EGLint surfaceWanted[] = {EGL_WIDTH, width > 0 ? width : 1, EGL_HEIGHT, height > 0 ? height : 1, EGL_NONE};
    made->surface_ = eglCreatePbufferSurface(display, config, surfaceWanted);
    if (made->surface_ == EGL_NO_SURFACE) {
        why = eglFailure("creating a pbuffer");
        return nullptr;
    }
    // Entries 1 and 3 hold the adjusted size: a request of 0 by 600 is stored as 1 by 600.
    made->width_ = surfaceWanted[1];
    made->height_ = surfaceWanted[3];
    if (!made->makeCurrent()) {
        why = eglFailure("making the context current");
        return nullptr;
    }
    return made;
}

EglOffscreenContext::~EglOffscreenContext() {
    if (display_ == nullptr) {
        return;
    }
    // A context destroyed while current lives on until it is released, so it is unbound first, but
    // only if it is this one, to leave another current context alone.
    if (eglGetCurrentContext() == context_) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (surface_ != EGL_NO_SURFACE) {
        eglDestroySurface(display_, surface_);
    }
    if (context_ != EGL_NO_CONTEXT) {
        eglDestroyContext(display_, context_);
    }
}

bool EglOffscreenContext::makeCurrent() const {
    return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}
