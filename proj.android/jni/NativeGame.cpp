#include "proj.android/jni/NativeGame.h"

#include "Classes/GameApplication.h"
#include "Classes/demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/scene/Director.h"
#include "platform/java/HostAudioBackend.h"
#include "platform/java/HostEnvironment.h"

namespace {
constexpr int kKeyCodeBack = 4; // android.view.KeyEvent.KEYCODE_BACK
}

NativeGame& NativeGame::instance() {
    static NativeGame game;
    return game;
}

NativeGame::NativeGame() = default;

NativeGame::~NativeGame() {
    // At exit the host's context may be gone already: forget the GL objects rather than delete them.
    if (renderer_) {
        renderer_->contextLost();
    }
}

void NativeGame::surfaceCreated(int width, int height) {
    auto& director = engine::Director::getInstance();
    if (!renderer_) {
        renderer_ = std::make_unique<engine::GlRenderBackend>();
        director.setRenderBackend(renderer_.get());
    }
    renderer_->setSurfaceSize(width, height);
    if (!director.hasView()) {
        auto& files = engine::FileUtils::getInstance();
        if (const auto root = platform::HostEnvironment::assetRoot()) {
            files.setAssetRoots({*root});
        }
        if (const auto writable = platform::HostEnvironment::writablePath()) {
            files.setWritablePath(*writable);
        }
        // The host owns the sound device: no SDL audio here.
        engine::AudioEngine::getInstance().setBackend(std::make_unique<platform::HostAudioBackend>());
        director.setFrameSize(static_cast<float>(width), static_cast<float>(height));
        director.setViewReady(true);
        application_ = std::make_unique<GameApplication>();
        if (!application_->applicationDidFinishLaunching()) {
            engine::log("NativeGame: the launch failed; frames will show nothing");
        }
        return;
    }
    // A new context, perhaps at another size (a rotation, a split screen): the old context's GL objects
    // died with it, and touches and drawing follow the new frame.
    renderer_->contextLost();
    engine::log("NativeGame: GL surface recreated (%dx%d); reloading GL state", width, height);
    director.setFrameSize(static_cast<float>(width), static_cast<float>(height));
    engine::NotificationCenter::getInstance().postNotification("event_come_to_foreground");
}

void NativeGame::renderFrame(float dt) {
    queue_.runPending();
    // The host's clock is not ours to trust: an absurd step would hang the thread in timer catch-up.
    engine::Director::getInstance().drawScene(static_cast<float>(engine::clampFrameTime(dt)));
}

void NativeGame::touches(engine::TouchPhase phase, const std::vector<engine::TouchPoint>& points) {
    engine::Director::getInstance().handleTouches(phase, points);
}

bool NativeGame::keyEvent(int keyCode, bool pressed) {
    if (keyCode != kKeyCodeBack) {
        return false;
    }
    if (pressed) {
        engine::Director::getInstance().handleBackKey();
    }
    return true;
}

void NativeGame::pause() {
    engine::Director::getInstance().getTouchDispatcher().cancelAllTouches();
    if (application_) {
        application_->applicationDidEnterBackground();
    }
}

void NativeGame::resume() {
    if (application_) {
        application_->applicationWillEnterForeground();
    }
}

void NativeGame::postScaleMyView(std::optional<std::string> text) {
    queue_.post([text = std::move(text)] { demoClass::ScaleMyView(text ? text->c_str() : nullptr); });
}

void NativeGame::postShareDone() {
    queue_.post([] { engine::log("Sharing Done"); });
}
