#include "Classes/SplashScreen.h"

#include "Classes/DesignScale.h"
#include "Classes/Main_Screen.h"
#include "Classes/Navigation.h"
#include "Classes/demoClass.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr const char* kPicture = "Default~ipad 2.png";
}

void SplashScreen::beforeHostReports() {
    demoClass::QELPromotion_HideMoreButton();
}

bool SplashScreen::buildContent() {
    splash_ = engine::Sprite::create(kPicture);
    // A missing picture leaves the screen empty; the hand-over still happens.
    if (splash_ != nullptr) {
        splash_->setPosition(My_ScreenSize.width / 2, My_ScreenSize.height / 2);
        splash_->setScale(designScaleX(), designScaleY());
        addChild(splash_, 0);
    }
    // The title screen follows; its pictures decode while this one shows.
    Main_Screen::decodeAhead();
    scheduleOnce([this](float dt) { RunMyScene(dt); }, kShowSeconds, "RunMyScene");
    return true;
}

void SplashScreen::RunMyScene(float /*dt*/) {
    Navigation::follow(SceneId::SplashScreen, Trigger::Timeout, this);
}
