// The browser has no windowless GL context: the headless runner, which the scripted player uses in the
// page, draws with SDL's software renderer there.
// The class's EGL handles are the desktop implementation's; here they are never set.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "platform/egl/EglOffscreenContext.h"
#pragma clang diagnostic pop

std::unique_ptr<EglOffscreenContext> EglOffscreenContext::create(int /*width*/, int /*height*/, std::string& why) {
    why = "no windowless GL context in a browser";
    return nullptr;
}

EglOffscreenContext::~EglOffscreenContext() = default;

bool EglOffscreenContext::makeCurrent() const { return false; }
