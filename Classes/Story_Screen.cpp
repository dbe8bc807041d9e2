/*
 * Runs the story intro on a chain of timers: buildContent lays out the room and starts them,
 * PopupShow starts the one for ManageTouch, and that arms the next button. touchBegan drops taps
 * until then, disarms the button at the first accepted one and leaves through OpenPhase and the
 * navigation table. Beside this chain, one timer keeps offering the girl expressions and another
 * renders the next scene's labels in small portions.
 */
#include "Classes/Story_Screen.h"

#include "Classes/ButtonMotion.h"
#include "Classes/CardWording.h"
#include "Classes/DesignScale.h"
#include "Classes/ExpressionQueue.h"
#include "Classes/Globals.h"
#include "Classes/HintAnimation.h"
#include "Classes/Navigation.h"
#include "Classes/PillowRoom.h"
#include "Classes/QelMultiLanguageString.h"
#include "Classes/SceneNodes.h"
#include "Classes/demoClass.h"
#include "engine/actions/ScaleTo.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonAnimation.h"

#include <array>

namespace {

constexpr const char* kVoice = "I WISH TO INVITE ALL THE GLIMMERKINS FOR NIGHTFROLIC.mp3";
constexpr int kHintZOrder = 100;
constexpr int kGirlZOrder = 2;
constexpr float kGrowSeconds = 0.2F;
constexpr std::array<const char*, 4> kExpressions = {"Happy", "idle", "idle_Eb", "Up"};

} // namespace

bool Story_Screen::buildContent() {
    buildRoom(isIphone5);
    buildStory();
    if (isIphone5) {
        // The layer itself moves, so the children placed above shift with it.
        setPositionX(getPositionX() + static_cast<float>(I5_Width));
    }
    schedule(&Story_Screen::CharRandomEXP, kExpressionInterval);
    scheduleOnce(&Story_Screen::PopupShow, kPopupDelay);
    scheduleOnce(&Story_Screen::firstvocal, kVoiceDelay);
    // Interval 0 runs it each frame, and kLabels - 1 repeats after the first call make kLabels
    // calls. The start at 1.0 + 0.2 = 1.2 s keeps this work out of the frames in which the pop-up
    // grows.
    schedule(&Story_Screen::renderCardAhead, 0, CardWording::kLabels - 1, kPopupDelay + kGrowSeconds);
    return true;
}

void Story_Screen::buildRoom(bool phone) {
    room = PillowRoom::add(this, phone);
    storyHInt = HintAnimation::create();
    if (storyHInt != nullptr) {
        addChild(storyHInt, kHintZOrder);
    }
    const engine::Vec2 scaled = SceneNodes::designScale();
    const float mean = designScaleMean();
    ball = SceneNodes::addSprite(this, "Pillow_ball.png", SceneNodes::designPoint(92, 96), {mean, mean});
    girl = SceneNodes::addSkeleton(this, "Girl.json", "Girl.atlas", SceneNodes::designPoint(451, 24),
                                   {0.7F * scaled.x, 0.7F * scaled.y}, kGirlZOrder, "idle");
}

void Story_Screen::buildStory() {
    const engine::Vec2 scaled = SceneNodes::designScale();
    const auto at = SceneNodes::designPoint;
    // Starts hidden at scale 0; PopupShow makes it visible and grows it together with the text.
    popup = SceneNodes::addSprite(this, "Main_popup.png", at(705, 556), {0, 0});
    if (popup != nullptr) {
        popup->setVisible(false);
    }
    storyLabel = engine::Label::createWithTTF(QelMultiLanguageString("Storyy"), "Cars", 25, {200, 0});
    if (storyLabel != nullptr) {
        storyLabel->setName("Storyy");
        storyLabel->setPosition(at(698, 597));
        storyLabel->setScale(0);
        storyLabel->setColor({235, 67, 145});
        storyLabel->setVisible(false);
        addChild(storyLabel, 0);
    }
    nextButton = SceneNodes::addSprite(
        this, "Main_next_bitton.png",
        {928 * scaled.x + static_cast<float>(I5_Width), 89 * scaled.y + 50}, scaled);
}

void Story_Screen::firstvocal(float /*dt*/) {
    engine::AudioEngine::getInstance().playEffect(kVoice);
}

void Story_Screen::PopupShow(float /*dt*/) {
    scheduleOnce(&Story_Screen::ManageTouch, kArmDelay);
    const engine::Vec2 scaled = SceneNodes::designScale();
    // The cast gives both nodes one type for the list; a null label stays null and is skipped
    // below.
    for (engine::Sprite* grown : {popup, static_cast<engine::Sprite*>(storyLabel)}) {
        if (grown != nullptr) {
            grown->setVisible(true);
            grown->runAction(engine::ScaleTo::create(kGrowSeconds, scaled.x, scaled.y));
        }
    }
}

void Story_Screen::ManageTouch(float /*dt*/) {
    const float mean = designScaleMean();
    SceneNodes::run(nextButton, ButtonMotion::heartbeat(0, 0.9F * mean, mean, 1));
    if (storyHInt != nullptr) {
        storyHInt->BlinkHint({963 * designScaleX() + static_cast<float>(I5_Width), 66 * designScaleY()});
    }
    nextArmed = true;
}

void Story_Screen::CharRandomEXP(float /*dt*/) {
    // The remainder keeps the index inside the table: with four expressions a draw of 7 gives
    // index 3, "Up".
    ExpressionQueue::offer(girl, kExpressions[engine::random32() % kExpressions.size()]);
}

void Story_Screen::OpenPhase(float /*dt*/) {
    Navigation::follow(SceneId::Story_Screen, Trigger::NextButton, this);
}

void Story_Screen::renderCardAhead(float /*dt*/) {
    // The counter moves on after its use, so the calls pass 0, 1, 2 and so on up to kLabels - 1.
    CardWording::renderAhead(cardLabelsAhead++);
}

void Story_Screen::touchBegan(engine::Vec2 point) {
    // Besides early taps this drops a second tap made while OpenPhase is pending, because the
    // first one disarms the button.
    if (!nextArmed || !SceneNodes::contains(nextButton, point)) {
        return;
    }
    auto& audio = engine::AudioEngine::getInstance();
    // Has to come before the two tap sounds, or it would silence them along with the voice.
    audio.stopAllEffects();
    // The scene stays for another 0.2 s, in which the back key must not start a change of its own.
    holdBackKeyForSceneChange();
    audio.playEffect("Other button.mp3");
    nextArmed = false;
    audio.playEffect("play button.mp3");
    nextButton->runAction(ButtonMotion::pulse(designScaleMean()));
    if (storyHInt != nullptr) {
        storyHInt->HideHint();
    }
    scheduleOnce(&Story_Screen::OpenPhase, kOpenPhaseDelay);
}
