#include "Classes/demoClass.h"

#include "Classes/GameApplication.h"
#include "Classes/Globals.h"
#include "Classes/HostClasses.h"
#include "Classes/HostPercent.h"
#include "Classes/LanguageTable.h"
#include "Classes/PersistentKeys.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/scene/Director.h"
#include "platform/java/JavaBridge.h"

#include <string>

namespace {
constexpr float kFittingSeconds = 0.5F;
constexpr const char* kShareFile = "Image_Save.png";

// The host may send many fitting values between two frames; each must reach the store, but syncing the
// file for every one stalls the frame. Values go to the store at once and the file is written once, at
// the next frame. While the loop is paused no frame may come before the process ends, so it is written now.
constexpr char kStoreFlushTarget = 0;
constexpr const char* kStoreFlushKey = "store flush";

void flushStoreAtNextFrame() {
    auto& director = engine::Director::getInstance();
    if (director.isPaused()) {
        engine::UserDefault::getInstance().flush();
        return;
    }
    // A flush already pending stays the only one.
    director.getScheduler().scheduleOnce([](float) { engine::UserDefault::getInstance().flush(); }, &kStoreFlushTarget,
                                         0, false, kStoreFlushKey);
}

// Scales about `anchor`: our nodes place their anchor at their position, so the position moves with it
// and the scene stays where it is until the scale changes.
void pinEdge(engine::Node& scene, engine::Vec2 anchor) {
    const engine::Size size = scene.getContentSize();
    scene.setAnchorPoint(anchor);
    scene.setPosition(anchor.x * size.width, anchor.y * size.height);
}
} // namespace

void demoClass::callMainActivity(const char* method) {
    platform::JavaBridge::callStaticMethod(host_classes::kMainActivity, method, host_classes::kReturnsActivity);
}

void demoClass::QELPromotion_ShowMoreButton() {
    callMainActivity("showMore");
}

void demoClass::QELPromotion_HideMoreButton() {
    callMainActivity("hideMore");
}

void demoClass::QELPromotion_ShowHomeScreenPopup(bool on) {
    callMainActivity(on ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::CallHostGetInstance() {
    callMainActivity("getInstance");
}

void demoClass::ShowFullScreenAd() {
    if (auto* app = GameApplication::getInstance()) {
        app->ShowFullScreenAd();
    }
}

void demoClass::My_LanguageCodeIs(int languageId) {
    platform::JavaBridge::callStaticMethod(host_classes::kMainActivity, "call_multilang", host_classes::kTakesString,
                                           {std::to_string(LanguageTable::hostIndexFor(languageId))});
}

void demoClass::Open_Share_Sheet() {
    platform::JavaBridge::callStaticMethod(host_classes::kAndroidJni, "SaveImageAndroidJNI", host_classes::kTakesString,
                                           {kShareFile});
}

void demoClass::Initialize_AdmobBanner() {}

void demoClass::LoadQELPromotion() {}

void demoClass::ScaleMyView(const char* hostText) {
    const auto percent = HostPercent::parse(hostText);
    if (!percent) {
        return;
    }
    ScalePixels = static_cast<float>(*percent) + 1.0F;
    if (engine::Director::getInstance().getRunningScene() != nullptr) {
        ScaleMyView_Global();
    }
    engine::log("%d View Scale", *percent);
}

void demoClass::ScaleMyView_Global() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene == nullptr) {
        return;
    }
    auto& store = engine::UserDefault::getInstance();
    const float p = ScalePixels;
    // The division in single precision, the margin in double, the result back in single.
    const float fraction = p / 100.0F;
    double scale = 0;
    if (store.getBoolForKey(persistent_keys::kAdGravityBottom, false)) {
        pinEdge(*scene, engine::Vec2{0.5F, 1.0F});
        scale = static_cast<double>(fraction) + 0.01;
    } else {
        engine::log("Scale :e %f", static_cast<double>(p));
        pinEdge(*scene, engine::Vec2{0.5F, 0.0F});
        scale = -static_cast<double>(fraction) - 0.01;
        if (scale < 0) {
            scale = -scale;
        }
    }
    const auto scaleY = static_cast<float>(scale);
    engine::log("Scale : %f", static_cast<double>(scaleY));
    if (scaleY == scene->getScaleY()) {
        return;
    }
    scene->runAction(engine::ScaleTo::create(kFittingSeconds, 1.0F, scaleY));
    store.setFloatForKey(persistent_keys::kScaleRatio, scaleY);
    flushStoreAtNextFrame();
    engine::log("Scale : %f", static_cast<double>(store.getFloatForKey(persistent_keys::kScaleRatio, 0.0F)));
}
