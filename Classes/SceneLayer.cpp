/*
 * Runs the fixed course of a screen's creation and routes its input to the hooks a scene
 * overrides. Touch sets are reduced to one point in layer space, stored in lastTouch_ and then
 * handed on. The back key is governed by two things together: the delayed keyPadTouch callback and
 * the backKeyHeld_ flag, which a scene change sets and a failed one clears.
 */
#include "Classes/SceneLayer.h"

#include "Classes/GoogleAnalytics.h"
#include "Classes/Navigation.h"
#include "Classes/demoClass.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kKeyPadTouchKey = "keyPadTouch";
}

bool SceneLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    beforeHostReports();
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    if (traits_.analyticsName != nullptr) {
        GoogleAnalytics::sendScreen(traits_.analyticsName);
    }
    setTouchEnabled(traits_.touchAtCreation);
    if (!buildContent()) {
        return false;
    }
    // Reached only when buildContent() succeeded. The callback has a key of its own so that
    // unlockAfterFailedSceneChange() can ask whether the delay is still running.
    if (traits_.backKeyAfterDelay) {
        scheduleOnce([this](float dt) { keyPadTouch(dt); }, kBackKeyDelay, kKeyPadTouchKey);
    }
    return true;
}

void SceneLayer::keyPadTouch(float /*dt*/) {
    // The hold is read when the delay ends, not when it was scheduled, so a scene change asked for
    // in between keeps the key off.
    setKeypadEnabled(!backKeyHeld_);
}

void SceneLayer::ManageMultitouch(float /*dt*/) {
    touchLocked_ = false;
}

void SceneLayer::lockTouch(float unlockAfter) {
    // The touch handlers here do not test this flag; a scene that locks touch has to ask
    // isTouchLocked() itself.
    touchLocked_ = true;
    scheduleOnce([this](float dt) { ManageMultitouch(dt); }, unlockAfter, "ManageMultitouch");
}

void SceneLayer::lockForSceneChange() {
    setTouchEnabled(false);
    holdBackKeyForSceneChange();
}

void SceneLayer::holdBackKeyForSceneChange() {
    backKeyHeld_ = true;
    setKeypadEnabled(false);
}

void SceneLayer::unlockAfterFailedSceneChange() {
    // Cleared before anything else is decided: a keyPadTouch still pending then turns the key on
    // when it fires.
    backKeyHeld_ = false;
    setTouchEnabled(true);
    // The back key only comes back where keyPadTouch has already armed it: never on the splash, and not
    // before a scene's first 3 s are over.
    setKeypadEnabled(traits_.backKeyAfterDelay && !isScheduled(kKeyPadTouchKey));
}

bool SceneLayer::takeFirstTouch(const std::vector<engine::Touch*>& touches) {
    // An empty set, or one with a null first touch, leaves lastTouch_ as it was and reaches no
    // hook.
    if (touches.empty() || touches.front() == nullptr) {
        return false;
    }
    const auto& director = engine::Director::getInstance();
    lastTouch_ = convertToNodeSpace(director.convertToGL(touches.front()->getLocationInView()));
    return true;
}

void SceneLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (takeFirstTouch(touches)) {
        touchBegan(lastTouch_);
    }
}

void SceneLayer::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (takeFirstTouch(touches)) {
        touchMoved(lastTouch_);
    }
}

void SceneLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (!takeFirstTouch(touches)) {
        return;
    }
    if (traits_.writesTouchLine) {
        engine::log("ccp(POSX*%2.0f,POSY*%2.0f)", static_cast<double>(lastTouch_.x), static_cast<double>(lastTouch_.y));
    }
    touchEnded(lastTouch_);
}

void SceneLayer::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    onTouchesEnded(touches);
}

void SceneLayer::onKeyBackClicked() {
    onBackKey();
}

void SceneLayer::onBackKey() {
    Navigation::follow(traits_.id, Trigger::BackKey, this);
}
