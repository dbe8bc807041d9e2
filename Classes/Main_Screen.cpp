#include "Classes/Main_Screen.h"

#include "Classes/demoClass.h"
#include "engine/base/Log.h"

bool Main_Screen::buildContent() {
    engine::log("Main_Screen: screen without content yet");
    scheduleOnce([this](float dt) { showHostButtons(dt); }, kHostButtonsDelay, "showHostButtons");
    return true;
}

void Main_Screen::showHostButtons(float /*dt*/) {
    demoClass::QELPromotion_ShowMoreButton();
    demoClass::QELPromotion_ShowHomeScreenPopup(true);
}

void Main_Screen::keyPadTouch(float dt) {
    SceneLayer::keyPadTouch(dt);
    setTouchEnabled(true);
}

void Main_Screen::onBackKey() {
    engine::log("Open Web View......");
    demoClass::CallHostGetInstance();
    engine::log("Back Key Click");
}
