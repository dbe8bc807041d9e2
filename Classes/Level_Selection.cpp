/*
 * Shows four phase buttons and a home button and leads to the scene behind the one touched.
 * buildContent places the sprites and schedules LevelShow, which makes the phase buttons grow into
 * view, as well as the advertisement and the promotion button. A touch goes from touchBegan to
 * pressHome, which navigates at once, or to choosePhase, which stores the choice in Selected_Level
 * and leaves the navigation to a delayed OpenPhase. Phase indices run from 0 to 3 in the arrays,
 * but from 1 to 4 in Selected_Level and the picture names.
 */
#include "Classes/Level_Selection.h"

#include "Classes/ButtonMotion.h"
#include "Classes/DesignScale.h"
#include "Classes/Globals.h"
#include "Classes/MyEffect.h"
#include "Classes/Navigation.h"
#include "Classes/SceneNodes.h"
#include "Classes/SoundAction.h"
#include "Classes/demoClass.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

#include <cstdio>

namespace {

constexpr float kPopInterval = 0.2F;
constexpr int kBurstZOrder = 100;

// The order must match the buttons: OpenPhase picks the entry at the phase number minus one.
constexpr std::array<Trigger, Level_Selection::kPhases> kPhaseTriggers = {
    Trigger::PhaseButton1, Trigger::PhaseButton2, Trigger::PhaseButton3, Trigger::PhaseButton4};

std::string phasePicture(int phase) {
    // Large enough for any int: the fixed text takes 14 characters, the number at most 11, and the
    // terminator one.
    char name[32];
    std::snprintf(name, sizeof name, "LvlScreen_%d.png", phase);
    return name;
}

} // namespace

bool Level_Selection::buildContent() {
    const engine::Vec2 scaled = SceneNodes::designScale();
    const auto at = SceneNodes::designPoint;
    const float margin = static_cast<float>(I5_Width);
    const float mean = designScaleMean();
    // The phone background is shown at its own size, whereas the other one is stretched by the
    // design scale.
    const bool phone = isIphone5 || isIphone6;
    background = SceneNodes::addSprite(this, phone ? "LvlScreen_I5b.png" : "LvlScreen_Bgipad.png",
                                       {My_ScreenSize.width / 2, My_ScreenSize.height / 2},
                                       phone ? engine::Vec2{1, 1} : scaled);

    // The two left-hand buttons, like the home button, are placed margin further left. When
    // isIphone5 is set the whole layer moves right by the same amount below, which cancels that
    // out: at scale 1 with a margin of 50, 319 becomes 269 and appears at 319.
    phasePositions = {engine::Vec2{319 * scaled.x - margin, 500 * scaled.y}, at(736, 550),
                      engine::Vec2{319 * scaled.x - margin, 178 * scaled.y}, at(784, 216)};
    for (int i = 0; i < kPhases; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Scale 0: nothing to see or hit until LevelShow grows it.
        phaseSprites[index] = SceneNodes::addSprite(this, phasePicture(i + 1), phasePositions[index], {0, 0});
    }
    scheduleOnce(&Level_Selection::LevelShow, kLevelShowDelay);

    homeButton = SceneNodes::addSprite(this, "stting_Home.png", {66 * scaled.x - margin, 708 * scaled.y},
                                       {mean, mean});
    SceneNodes::run(homeButton, ButtonMotion::heartbeat(1, mean + 0.1F, mean, 2));
    if (isIphone5) {
        setPositionX(getPositionX() + margin);
    }
    scheduleOnce(&Level_Selection::FullAdd, kFullAddDelay);
    scheduleOnce(&Level_Selection::ShowMOre, kShowMoreDelay);
    return true;
}

engine::Sprite* Level_Selection::getPhaseSprite(int index) const {
    // An index outside 0 to 3 gives null instead of reading beyond the array.
    return index >= 0 && index < kPhases ? phaseSprites[static_cast<std::size_t>(index)] : nullptr;
}

void Level_Selection::LevelShow(float /*dt*/) {
    const engine::Vec2 scaled = SceneNodes::designScale();
    for (int i = 0; i < kPhases; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The buttons start 0, 0.2, 0.4 and 0.6 s after this call. Each takes 0.5 s, the length of
        // its longest part, so the last is complete after 1.1 s.
        const float wait = kPopInterval * static_cast<float>(i);
        // The move ends where buildContent already put the button, and 1440 degrees is four whole
        // turns, so the button finishes upright in its place.
        SceneNodes::run(phaseSprites[index],
                        engine::Sequence::create(
                            {engine::DelayTime::create(wait),
                             engine::Spawn::create({
                                 engine::EaseBounceOut::create(engine::MoveTo::create(0.25F, phasePositions[index])),
                                 engine::RotateTo::create(0.25F, 1440),
                                 engine::EaseBackOut::create(engine::ScaleTo::create(0.5F, scaled.x, scaled.y)),
                             })}));
        // The sound waits as long as its button does, so that the two start together; without a
        // sound action the button still appears.
        if (auto* pop = SoundAction::create("window pop up.mp3", 0.6F)) {
            runAction(engine::Sequence::create({engine::DelayTime::create(wait), pop}));
        }
    }
}

void Level_Selection::FullAdd(float /*dt*/) {
    demoClass::ShowFullScreenAd();
}

void Level_Selection::ShowMOre(float /*dt*/) {
    demoClass::QELPromotion_ShowMoreButton();
}

void Level_Selection::OpenPhase(float /*dt*/) {
    // Hidden before leaving, since ShowMOre asked for it on behalf of this screen.
    demoClass::QELPromotion_HideMoreButton();
    // Any level but 1, 2 or 3 opens the last phase.
    const int phase = Selected_Level >= 1 && Selected_Level <= 3 ? Selected_Level : kPhases;
    // A Selected_Level of 2 takes entry 1, PhaseButton2; 0 or 7 takes entry 3, PhaseButton4.
    Navigation::follow(SceneId::Level_Selection, kPhaseTriggers[static_cast<std::size_t>(phase - 1)], this);
}

void Level_Selection::touchBegan(engine::Vec2 point) {
    // The home button is tested first and the phases in order, and the first hit returns, so one
    // touch starts at most one action.
    if (SceneNodes::contains(homeButton, point)) {
        pressHome();
        return;
    }
    for (int i = 0; i < kPhases; ++i) {
        if (SceneNodes::contains(phaseSprites[static_cast<std::size_t>(i)], point)) {
            choosePhase(i);
            return;
        }
    }
}

void Level_Selection::pressHome() {
    const float mean = designScaleMean();
    holdBackKeyForSceneChange();
    homeButton->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.1F, 1.1F * mean), engine::ScaleTo::create(0.1F, 1.2F * mean)}));
    // Touch is switched off before navigating, so that a second tap does not ask for another scene
    // change.
    setTouchEnabled(false);
    engine::AudioEngine::getInstance().playEffect("Other button.mp3");
    Navigation::follow(SceneId::Level_Selection, Trigger::HomeButton, this);
}

void Level_Selection::choosePhase(int index) {
    const auto i = static_cast<std::size_t>(index);
    // Locked first because the scene stays up until OpenPhase runs, and another choice in that
    // time would overwrite Selected_Level and schedule a second change.
    lockForSceneChange();
    engine::AudioEngine::getInstance().playEffect("particle 1.mp3");
    MyEffect::SimpleJelly(phaseSprites[i], 0.1F, 0.1F);
    // The burst is decoration: if its file gives no particle system, the phase still opens.
    if (auto* burst = engine::ParticleSystem::create("ToolCompleteParticle1.plist")) {
        const engine::Vec2 scaled = SceneNodes::designScale();
        burst->setScale(scaled.x, scaled.y);
        burst->setPosition(phasePositions[i]);
        addChild(burst, kBurstZOrder);
    }
    // Must be set by the time OpenPhase runs, as the scheduled call carries no index and reads the
    // choice from this global.
    Selected_Level = index + 1;
    scheduleOnce(&Level_Selection::OpenPhase, kOpenPhaseDelay);
}
