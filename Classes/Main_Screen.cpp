/*
 * Builds the title screen, keeps it moving and turns taps into toy sounds, sound switches and the
 * way to the level selection. buildContent clears the outfit globals, adds the room, the buttons
 * and the pets, then schedules the callbacks that start the idle motion, change expressions and
 * call the host. A tap runs through pressButtonAt and then sayTitleAt, each deciding on its own.
 * The globals isBackground_SoundOn and isEffect_SoundOn choose the button pictures at creation and
 * are flipped by the switches, so a setting outlives the scene.
 */
#include "Classes/Main_Screen.h"

#include "Classes/ButtonMotion.h"
#include "Classes/DesignScale.h"
#include "Classes/ExpressionQueue.h"
#include "Classes/Globals.h"
#include "Classes/LanguageTable.h"
#include "Classes/Navigation.h"
#include "Classes/SceneNodes.h"
#include "Classes/demoClass.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonAnimation.h"

#include <vector>

namespace {

constexpr const char* kTitleVoice = "SNUGGLEPAWSGALA.mp3";
constexpr const char* kClick = "Other button.mp3";
constexpr const char* kPhoneBackground = "main_Iphone5bg.png";
constexpr const char* kPadBackground = "main_Ipadbg.png";
constexpr const char* kBall = "main_Ball.png";
constexpr const char* kPaste = "main_Paste.png";
constexpr const char* kToy = "main_Toy1.png";
constexpr const char* kPillow = "main_PIllow.png";
constexpr const char* kNightBelt = "main_Night_Belt.png";
constexpr const char* kPlay = "main_Play.png";
constexpr const char* kHitArea = "close.png";
constexpr const char* kTitle = "English.png";
constexpr const char* kTable = "main_Table.png";
constexpr const char* kGirl = "main_Girl.png";
constexpr const char* kHand = "main_Hand.png";
constexpr const char* kMusicOn = "main_Sound_On.png";
constexpr const char* kMusicOff = "main_Sound_Off.png";
constexpr const char* kEffectsOn = "Setting_4_1.png";
constexpr const char* kEffectsOff = "Setting_4_2.png";
// The pictures every creation shows, whichever the device, language and sound settings.
constexpr std::array<const char*, 11> kPicturesAlwaysShown{kBall,  kPaste,  kToy,   kPillow, kNightBelt, kPlay,
                                                           kHitArea, kTitle, kTable, kGirl,  kHand};
constexpr const char* kFirstExpression = "Happy_EB";
constexpr int kPetZOrder = 2;
// Above the pets' 2, so the burst of a tap on play is drawn over them.
constexpr int kPlayParticleZOrder = 10;
constexpr float kTitleEntryDelay = 0.3F;
constexpr float kTitleEntrySeconds = 1.0F;

// One row per draw (r mod 4); columns in the order the pets are created: pet 4, 3, 2, 1.
constexpr const char* kExpressions[4][4] = {
    {"Happy", "Idle", "Idle_Eb", "Happy_EB"},
    {"Happy_EB", "Idle_Eb", "Idle", "Happy"},
    {"Idle", "Happy", "Happy_EB", "Idle_Eb"},
    {"Idle_Eb", "Happy_EB", "Happy", "Idle"},
};

// After `delay`, a back-in-out glide of `seconds` to `target`.
engine::Action* entry(float delay, float seconds, engine::Vec2 target) {
    // The back easing first pulls away from the target and later overshoots it, so a node briefly
    // passes its resting place before it settles there.
    return engine::Sequence::create({engine::DelayTime::create(delay),
                                     engine::EaseBackInOut::create(engine::MoveTo::create(seconds, target))});
}

void play(const char* sound) {
    engine::AudioEngine::getInstance().playEffect(sound);
}

} // namespace

bool Main_Screen::buildContent() {
    titleVoiceLock = false;
    for (int* outfit : {&Char1Dress, &Char1Cap, &Char1Gogal, &Char2Dress, &Char2Cap, &Char2Gogal, &Char3Dress,
                        &Char3Cap, &Char3Gogal, &Char4Dress, &Char4Cap, &Char4Gogal, &Selected_Char}) {
        *outfit = 0;
    }
    const bool phone = isIphone5 || isIphone6;
    buildRoom(phone);
    buildButtons();
    buildCharacters();

    // The button glides are due to end by 1 s (play 0.2 + 0.4 = 0.6 s, effects 0.7 s, music 1.0
    // s), so the heartbeat finds the buttons in place; a longer entry needs a longer delay here.
    scheduleOnce(&Main_Screen::ButtonEffect, kButtonEffectDelay);
    schedule(&Main_Screen::RandomExp, kExpressionInterval);
    scheduleOnce(&Main_Screen::show_popup, kPopupDelay);
    // Moving the whole layer right by I5_Width cancels the margin that buildRoom and buildButtons
    // take off the ball and the effects button, while everything else shifts with the layer.
    if (isIphone5) {
        setPositionX(getPositionX() + static_cast<float>(I5_Width));
    }
    return true;
}

void Main_Screen::decodeAhead() {
    std::vector<const char*> pictures(kPicturesAlwaysShown.begin(), kPicturesAlwaysShown.end());
    // These three choices repeat the conditions in buildRoom and buildButtons and must change with
    // them, or one picture is decoded early for nothing and the one shown has to be loaded at
    // creation.
    pictures.push_back(isIphone5 || isIphone6 ? kPhoneBackground : kPadBackground);
    pictures.push_back(isBackground_SoundOn ? kMusicOn : kMusicOff);
    pictures.push_back(isEffect_SoundOn ? kEffectsOn : kEffectsOff);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    for (const char* picture : pictures) {
        if (engine::FileUtils::getInstance().isFileExist(picture)) {
            static_cast<void>(cache.addImage(picture));
        }
    }
}

void Main_Screen::buildRoom(bool phone) {
    const engine::Vec2 scaled = SceneNodes::designScale();
    const auto at = SceneNodes::designPoint;
    const float margin = static_cast<float>(I5_Width);
    // The phone background is drawn at its own size, while the pad background is stretched by the
    // design scale; both are centred on the screen.
    background = SceneNodes::addSprite(this, phone ? kPhoneBackground : kPadBackground,
                                       {My_ScreenSize.width / 2, My_ScreenSize.height / 2},
                                       phone ? engine::Vec2{1, 1} : scaled);
    ball = SceneNodes::addSprite(this, kBall, {50 * scaled.x - margin, 87 * scaled.y}, scaled);
    // A jump with no displacement ends where it began, so the endless 3 s bounce never drifts from
    // the ball's place.
    SceneNodes::run(ball, engine::RepeatForever::create(engine::JumpBy::create(3, {0, 0}, 20, 1)));
    paste = SceneNodes::addSprite(this, kPaste, at(941, 53), scaled);
    toy = SceneNodes::addSprite(this, kToy, at(805, 69), scaled);
    pillow = SceneNodes::addSprite(this, kPillow, at(708, 352), scaled);
    nightBelt = SceneNodes::addSprite(this, kNightBelt, at(756, 792), scaled);
}

void Main_Screen::buildButtons() {
    const engine::Vec2 scaled = SceneNodes::designScale();
    const auto at = SceneNodes::designPoint;
    const float mean = designScaleMean();
    playButton = SceneNodes::addSprite(this, kPlay, at(393, -241), scaled);
    SceneNodes::run(playButton, entry(0.2F, 0.4F, at(393, 141)));
    musicButton = SceneNodes::addSprite(this, isBackground_SoundOn ? kMusicOn : kMusicOff, at(566, -290), scaled);
    SceneNodes::run(musicButton, entry(0.6F, 0.4F, at(566, 90)));
    effectsButton = SceneNodes::addSprite(this, isEffect_SoundOn ? kEffectsOn : kEffectsOff, at(130, 900), scaled);
    SceneNodes::run(effectsButton,
                    entry(0.3F, 0.4F, {130 * scaled.x - static_cast<float>(I5_Width), 710 * scaled.y}));

    // Taps on play and music are tested against these hidden sprites, not the pictures, so the
    // target stays put and keeps its size while the buttons glide and beat. The effects button has
    // no such area and is tested itself.
    playHitAreaPosition = at(393, 155);
    playHitArea = SceneNodes::addSprite(this, kHitArea, playHitAreaPosition, {3 * mean, 3 * mean});
    musicHitAreaPosition = at(566, 100);
    musicHitArea = SceneNodes::addSprite(this, kHitArea, musicHitAreaPosition, {2 * mean, 2 * mean});
    for (engine::Sprite* area : {playHitArea, musicHitArea}) {
        if (area != nullptr) {
            area->setVisible(false);
        }
    }
    title = SceneNodes::addSprite(this, kTitle, at(750, 1280), scaled);
    SceneNodes::run(title, entry(kTitleEntryDelay, kTitleEntrySeconds, at(740, 580)));
    if (auto* feathers = engine::ParticleSystem::create("cover_feathers_03.plist")) {
        feathers->setPosition(at(512, 450));
        addChild(feathers, 0);
    }
}

void Main_Screen::buildCharacters() {
    const engine::Vec2 scaled = SceneNodes::designScale();
    const auto at = SceneNodes::designPoint;
    const engine::Vec2 petScale{0.4F * scaled.x, 0.4F * scaled.y};
    const engine::Vec2 mirrored{-petScale.x, petScale.y};
    // The slots are filled in the order pet 4, 3, 2, 1, which getPet and the columns of
    // kExpressions both rely on; a change of order here has to be made there too. A negative x
    // scale flips pets 3 and 1.
    pets[0] = SceneNodes::addSkeleton(this, "character_4_1.json", "character_4_1.atlas", at(905, 173), petScale,
                                      kPetZOrder, kFirstExpression);
    pets[1] = SceneNodes::addSkeleton(this, "character_3.json", "character_3.atlas", at(432, 248), mirrored,
                                      kPetZOrder, kFirstExpression);
    table = SceneNodes::addSprite(this, kTable, at(604, 244), scaled);
    pets[2] = SceneNodes::addSkeleton(this, "Character_2.json", "Character_2.atlas", at(611, 286), petScale,
                                      kPetZOrder, kFirstExpression);
    girl = SceneNodes::addSprite(this, kGirl, at(131, 415), scaled);
    // Pet 1 gets z-order 0 instead of kPetZOrder, so it is drawn before the other three pets.
    pets[3] = SceneNodes::addSkeleton(this, "Character_1.json", "Character_1.atlas", at(172, 305), mirrored, 0,
                                      kFirstExpression);
    hand = SceneNodes::addSprite(this, kHand, at(128, 419), scaled);
}

const skeleton::SkeletonAnimation* Main_Screen::getPet(int pet) const {
    // Pet 1 is slot 3 and pet 4 is slot 0. The range test has to come before the cast: pet 5 would
    // give -1, which turns into a huge index.
    return pet >= 1 && pet <= 4 ? pets[static_cast<std::size_t>(4 - pet)] : nullptr;
}

void Main_Screen::keyPadTouch(float dt) {
    SceneLayer::keyPadTouch(dt);
    setTouchEnabled(true);
}

void Main_Screen::ButtonEffect(float /*dt*/) {
    const float mean = designScaleMean();
    const float peak = 1.1F * mean;
    SceneNodes::run(playButton, ButtonMotion::heartbeat(2, peak, mean, 2));
    SceneNodes::run(musicButton, ButtonMotion::heartbeat(3, peak, mean, 2));
    SceneNodes::run(effectsButton, ButtonMotion::heartbeat(5, peak, mean, 2));
    if (LanguageTable::isSupported(LanguageID)) {
        // Starts while the title still glides in: the hop stacks on the glide.
        SceneNodes::run(title, engine::RepeatForever::create(engine::JumpBy::create(1, {0, 0}, 10 * designScaleY(), 1)));
    }
}

void Main_Screen::RandomExp(float /*dt*/) {
    // One draw picks a whole row, and no row repeats a name, so the four pets are offered four
    // different expressions. A draw of 6 gives row 2: "Idle" for pet 4, "Happy" for pet 3,
    // "Happy_EB" for pet 2 and "Idle_Eb" for pet 1.
    const auto& row = kExpressions[engine::random32() % 4];
    for (std::size_t i = 0; i < pets.size(); ++i) {
        ExpressionQueue::offer(pets[i], row[i]);
    }
}

void Main_Screen::show_popup(float /*dt*/) {
    // Must come before the title voice is played, or it would cut the voice off. This greeting
    // plays in any language and leaves titleVoiceLock alone, unlike a tap on the title.
    engine::AudioEngine::getInstance().stopAllEffects();
    demoClass::QELPromotion_ShowMoreButton();
    play(kTitleVoice);
    demoClass::QELPromotion_ShowHomeScreenPopup(true);
}

void Main_Screen::titleSoundon(float /*dt*/) {
    titleVoiceLock = false;
}

void Main_Screen::OpenPhase(float /*dt*/) {
    // If the level selection cannot be made, Navigation unlocks this layer again, which undoes the
    // lock taken in pressPlay.
    Navigation::follow(SceneId::Main_Screen, Trigger::PlayButton, this);
}

void Main_Screen::touchBegan(engine::Vec2 point) {
    // Both run for every tap, so a tap where a button and the title overlap works the button and
    // also makes the title speak.
    pressButtonAt(point);
    sayTitleAt(point);
}

void Main_Screen::pressButtonAt(engine::Vec2 point) {
    // The order decides which picture wins where several overlap. Each branch uses its sprite
    // straight after the test, so it relies on contains being false for a sprite that failed to
    // load.
    if (SceneNodes::contains(toy, point)) {
        play("rattle toy.mp3");
        toy->runAction(engine::RotateTo::create(1, 1440));
    } else if (SceneNodes::contains(ball, point)) {
        play("tap on ball.mp3");
        ball->runAction(engine::JumpBy::create(1, {0, 0}, 40 * designScaleY(), 2));
    } else if (SceneNodes::contains(effectsButton, point)) {
        switchEffects();
    } else if (SceneNodes::contains(playHitArea, point)) {
        pressPlay(point);
    } else if (SceneNodes::contains(musicHitArea, point)) {
        switchMusic();
    }
}

void Main_Screen::switchEffects() {
    auto& audio = engine::AudioEngine::getInstance();
    if (isEffect_SoundOn) {
        effectsButton->runAction(ButtonMotion::pulse(designScaleMean()));
        isEffect_SoundOn = false;
        // Effects are muted by volume and not by skipping calls, so play needs no look at the
        // flag. Flag, volume and picture have to change together, since the next creation picks
        // its picture from the flag.
        audio.setEffectsVolume(0);
        effectsButton->setTexture(kEffectsOff);
    } else {
        play(kClick);
        effectsButton->setTexture(kEffectsOn);
        effectsButton->runAction(ButtonMotion::pulse(designScaleMean()));
        isEffect_SoundOn = true;
        audio.setEffectsVolume(1);
    }
}

void Main_Screen::pressPlay(engine::Vec2 point) {
    // Locked before anything else, so that no second tap can start another scene change during the
    // 0.2 s in which the pulse and the burst are seen.
    lockForSceneChange();
    SceneNodes::run(playButton, ButtonMotion::pulse(designScaleMean()));
    play("particle 1.mp3");
    if (auto* burst = engine::ParticleSystem::create("ToolCompleteParticle1.plist")) {
        burst->setPosition(point);
        addChild(burst, kPlayParticleZOrder);
    }
    scheduleOnce(&Main_Screen::OpenPhase, kOpenPhaseDelay);
}

void Main_Screen::switchMusic() {
    play(kClick);
    // The tap was tested on the separate hit area, so the picture itself may be missing; the music
    // is switched all the same.
    if (musicButton != nullptr) {
        musicButton->setTexture(isBackground_SoundOn ? kMusicOff : kMusicOn);
        musicButton->runAction(ButtonMotion::pulse(designScaleMean()));
    }
    engine::AudioEngine::getInstance().setBackgroundMusicVolume(isBackground_SoundOn ? 0 : 1);
    // Flipped last, because the picture and the volume above are chosen from the old value: with
    // music on, they become kMusicOff and 0, and then the flag turns false.
    isBackground_SoundOn = !isBackground_SoundOn;
}

void Main_Screen::sayTitleAt(engine::Vec2 point) {
    if (titleVoiceLock || !LanguageTable::isSupported(LanguageID) || !SceneNodes::contains(title, point)) {
        return;
    }
    play(kTitleVoice);
    titleVoiceLock = true;
    scheduleOnce(&Main_Screen::titleSoundon, kTitleVoiceLock);
    // The resting scale is read from the title itself, which holds because the 2.6 s lock outlasts
    // the 0.4 s pulse. A second tap at the peak of a pulse from 0.5 would take 0.6 for the resting
    // scale and leave the title larger after each tap.
    const float scaleX = title->getScaleX();
    const float scaleY = title->getScaleY();
    title->runAction(engine::Sequence::create({engine::ScaleTo::create(0.2F, scaleX + 0.1F, scaleY + 0.1F),
                                               engine::ScaleTo::create(0.2F, scaleX, scaleY)}));
}

void Main_Screen::onBackKey() {
    engine::log("Open Web View......");
    // Does not go through Navigation::follow, which would turn the keypad off, so a further press
    // calls the host again.
    demoClass::CallHostGetInstance();
    engine::log("Back Key Click");
}
