/*
 * Runs the pillow game as a chain of one-shot timers and node actions. buildContent puts up the
 * scene and starts the hint; the first hit on the hint pet leads through Hint_Out into a loop in
 * which Call_AnimalCome checks the score, Animal_Come raises a pet and Animal_Out lowers it and
 * schedules the next check. Touches run beside this loop: touchBegan sends a tap to a prop, the
 * hit area, the pillow or the miss branch. The two sides meet in hitCount, currentPet and the
 * invisible hitTarget, which the timers move onto a head and a hit or Animal_Out moves away.
 */
#include "Classes/Pillow_View.h"

#include "Classes/DesignScale.h"
#include "Classes/Globals.h"
#include "Classes/ParticleSetup.h"
#include "Classes/QelMultiLanguageString.h"
#include "Classes/SceneNodes.h"
#include "Classes/SettingPanel.h"
#include "Classes/SoundAction.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonAnimation.h"

#include <string>

namespace {

// One pet's places and times. Points are in design coordinates and go through at() before use;
// head and stars are points of the scene, not offsets from the pet. rest is where the pet waits
// unseen, peek where it stands while it can be hit.
struct PetSpot {
    const char* json;
    const char* atlas;
    const char* idle;
    engine::Vec2 rest;
    engine::Vec2 peek;
    engine::Vec2 peekScale; // times (sx, sy)
    engine::Vec2 head;      // where the hit area goes
    engine::Vec2 stars;
    // Used when the pet was not hit. The pause counts from the start of the sinking, so the next
    // pet comes 2 s after this one is down (2.4 - 0.4 or 2.3 - 0.3); a hit gives the same gap, 3.4
    // - 1.0 - 0.4.
    float missedSinkSeconds;
    float pauseAfterMiss;
};

constexpr std::array<PetSpot, Pillow_View::kPetCount> kPets = {{
    {"Character_1.json",
     "Character_1.atlas",
     "Happy_EB",
     {280, 100},
     {280, 256},
     {0.6F, 0.6F},
     {323, 456},
     {323, 536},
     0.4F,
     2.4F},
    {"Character_2.json",
     "Character_2.atlas",
     "Happy_Eb",
     {337, 100},
     {337, 294},
     {0.6F, 0.6F},
     {323, 458},
     {323, 536},
     0.4F,
     2.4F},
    {"character_3.json",
     "character_3.atlas",
     "Happy_Eb",
     {804, 100},
     {804, 182},
     {-0.4F, 0.4F},
     {786, 461},
     {799, 534},
     0.3F,
     2.3F},
    {"character_4_1.json",
     "character_4_1.atlas",
     "Happy_Eb",
     {825, 100},
     {825, 218},
     {0.5F, 0.5F},
     {747, 465},
     {743, 541},
     0.3F,
     2.3F},
}};

constexpr std::array<const char*, 7> kPraise = {"WOW .mp3",         "GOING GREAT .mp3", "TOO GOOD .mp3",
                                                "WHAT AN AIM .mp3", "SO QUICK .mp3",    "LOVELY .mp3",
                                                "SO NICE .mp3"};
constexpr std::array<const char*, 6> kMissVoices = {"BE ATTANTIVE .mp3",       "LOOK PROPERLY .mp3",
                                                    "AW YOU JUST MISSED .mp3", "TRY  AGAIN .mp3",
                                                    "AWW YOU MISSED IT .mp3",  "TAKE A PROPER AIM .mp3"};

constexpr const char* kHitSound = "PILLO HIT.mp3";
constexpr const char* kTapSound = "Tap button.mp3";
constexpr const char* kFeathers = "cover_play_feathers.plist";
constexpr const char* kPillowFight = "Pillow_Fight";
constexpr const char* kFont = "GROBOLD";
// Far outside the picture, so that no tap lands on the hit area while it waits here.
constexpr engine::Vec2 kParked{10000, 10000};
constexpr float kIdleTimeScale = 0.3F;
constexpr float kHitTimeScale = 1.0F;
constexpr float kPetRiseSeconds = 0.5F;
constexpr float kHintSinkSeconds = 0.5F;
constexpr float kTargetDelay = 0.5F;
// A hundredth of a second: as good as a jump, yet it can stand as a timed step in a Sequence.
constexpr float kSnap = 0.01F;
constexpr float kHitPetWait = 1.0F;
constexpr float kHitPetSinkSeconds = 0.4F;
constexpr float kPauseAfterHit = 3.4F;
constexpr float kFirstPopupDelay = 3.5F;
constexpr float kStarsSeconds = 1.5F;
// Just longer than the 0.4 s of squeeze(), so the pillow drops once the squeeze is over.
constexpr float kPillowDropDelay = 0.45F;
constexpr float kPillowDropDistance = 200;
constexpr float kLabelStep = 0.3F;
// Hop heights in points, not fitted to the design scales.
constexpr float kToyJumpHeight = 30;
constexpr float kBallJumpHeight = 50;
constexpr int kParticleLayerZOrder = 100;
constexpr int kPillowZOrder = 20;
constexpr int kHintRingZOrder = 20;
constexpr int kProgressBarZOrder = 2;
constexpr int kLabelZOrder = 10;
constexpr int kCelebrationZOrder = 100000;
constexpr float kFontSize = 100;
constexpr int kStarFrames = 6;
constexpr float kStarFrameSeconds = 0.1F;

void play(const char* sound) {
    engine::AudioEngine::getInstance().playEffect(sound);
}

engine::Vec2 at(engine::Vec2 designPoint) {
    return SceneNodes::designPoint(designPoint.x, designPoint.y);
}

engine::Vec2 peekScaleOf(const PetSpot& spot) {
    return {spot.peekScale.x * designScaleX(), spot.peekScale.y * designScaleY()};
}

// A pet rises: it shows at its peek scale and moves up to its peek position in 0.5 s.
engine::Action* rise(const PetSpot& spot) {
    const engine::Vec2 scale = peekScaleOf(spot);
    return engine::Sequence::create(
        {engine::ScaleTo::create(kSnap, scale.x, scale.y), engine::MoveTo::create(kPetRiseSeconds, at(spot.peek))});
}

// The hit area follows the rising pet onto its head once the pet is up.
engine::Action* targetOnHead(const PetSpot& spot) {
    return engine::Sequence::create(
        {engine::DelayTime::create(kTargetDelay), engine::MoveTo::create(kSnap, at(spot.head))});
}

// Pet 1 to 4 for a current-pet value: 1 to 3 name their pet, any other value stands for pet 4.
int petNumberFor(int current) {
    return current >= 1 && current <= 3 ? current : 4;
}

// Shrinks to nine tenths and back in 0.4 s. The target sizes are worked out from the resting
// scale, not from the present one, so a squeeze begun during another still ends at the resting
// size.
engine::Action* squeeze(engine::Vec2 rest) {
    return engine::Sequence::create(
        {engine::ScaleTo::create(0.2F, 0.9F * rest.x, 0.9F * rest.y), engine::ScaleTo::create(0.2F, rest.x, rest.y)});
}

// Stops whatever the pet does and plays `animation` looping from its setup pose.
void restart(skeleton::SkeletonAnimation* pet, const char* animation, float timeScale) {
    // Stopping the actions also ends a rise or sink under way, so callers must start the pet's
    // next move after this call, not before.
    if (pet == nullptr) {
        return;
    }
    pet->stopAllActions();
    pet->clearTracks();
    pet->setToSetupPose();
    pet->clearTrack(0);
    pet->setTimeScale(timeScale);
    pet->setAnimation(0, animation, true);
}

// Pet numbers start at 1, array places at 0. The number must be 1 to 4: 0 would wrap round to a
// huge index.
std::size_t indexOf(int pet) {
    return static_cast<std::size_t>(pet - 1);
}

} // namespace

bool Pillow_View::buildContent() {
    engine::AudioEngine::getInstance().stopAllEffects();
    hintFlag = true;
    Settingpillow = SettingPanel::create();
    if (Settingpillow != nullptr) {
        addChild(Settingpillow, kSettingPanelZOrder);
        Settingpillow->setSettingPanel(true, true, 1);
    }
    particleLayer = ParticleSetup::create();
    if (particleLayer != nullptr) {
        addChild(particleLayer, kParticleLayerZOrder);
    }
    hitCount = 0;
    lastHitCount = 0;
    missVoiceLock = false;

    // Nodes at the same z-order draw in the order they are added, so the order of these steps
    // matters: room first, then pets and stars, then the furniture, whose sofas hide a pet at
    // rest.
    room = PillowRoom::add(this, isIphone5);
    buildPets();
    buildHeadStars();
    scheduleOnce(&Pillow_View::Hint_Action, kHintActionDelay);
    scheduleOnce(&Pillow_View::hint_call, kHintRingDelay);
    const float mean = designScaleMean();
    // The sprite stays hidden; its area is what touchBegan tests for a hit. It starts parked, so a
    // tap before Hint_Action has moved it cannot be a hit.
    hitTarget = SceneNodes::addSprite(this, "PopUp_Close.png", kParked, {1.7F * mean, 1.7F * mean});
    if (hitTarget != nullptr) {
        hitTarget->setVisible(false);
    }
    buildFurniture();
    buildScore();
    if (isIphone5) {
        setPositionX(getPositionX() + static_cast<float>(I5_Width));
    }
    scheduleOnce(&Pillow_View::first_vocal, kVoiceDelay);
    return true;
}

void Pillow_View::buildPets() {
    for (std::size_t i = 0; i < kPets.size(); ++i) {
        const PetSpot& spot = kPets[i];
        pets[i] = SceneNodes::addSkeleton(this, spot.json, spot.atlas, at(spot.rest), {0, 0}, 0, spot.idle);
        if (pets[i] != nullptr) {
            pets[i]->setTimeScale(kIdleTimeScale);
            pets[i]->setAnimation(0, spot.idle, true);
        }
    }
}

void Pillow_View::buildHeadStars() {
    // Scale 0 hides the stars until a hit. Their frames loop all the time, 6 of 0.1 s each, so a
    // hit has just to place and scale the sprite.
    headStars = SceneNodes::addSprite(this, "HeadAni_1.png", at(kPets[0].stars), {0, 0});
    auto* frames = engine::Animation::create();
    if (headStars == nullptr || frames == nullptr) {
        return;
    }
    for (int frame = 1; frame <= kStarFrames; ++frame) {
        frames->addSpriteFrameWithFile("HeadAni_" + std::to_string(frame) + ".png");
    }
    frames->setDelayPerUnit(kStarFrameSeconds);
    if (auto* animate = engine::Animate::create(frames)) {
        headStars->runAction(engine::RepeatForever::create(animate));
    }
}

void Pillow_View::buildFurniture() {
    const engine::Vec2 scaled = SceneNodes::designScale();
    const float mean = designScaleMean();
    sofa1 = SceneNodes::addSprite(this, "Pillow_sofa_1.png", at({337, 226}), scaled);
    sofa2 = SceneNodes::addSprite(this, "Pillow_sofa_2.png", at({752, 230}), scaled);
    frontTable = SceneNodes::addSprite(this, "Pillow_table.png", at({553, 66}), scaled);
    ballShadow = SceneNodes::addSprite(this, "Pillow_ball_shadow.png", at({90, 54}), {mean, mean});
    ball = SceneNodes::addSprite(this, "Pillow_ball.png", at({92, 96}), {mean, mean});
    toy1 = SceneNodes::addSprite(this, "Pillow_toy_1.png", at({586, 104}), scaled);
    toy2 = SceneNodes::addSprite(this, "Pillow_toy_2.png", at({963, 55}), scaled);
    pillow = SceneNodes::addSprite(this, "Pillow_pillow.png", at({758, 240}), scaled, kPillowZOrder);
}

void Pillow_View::buildScore() {
    const engine::Vec2 scaled = SceneNodes::designScale();
    progressFrame = SceneNodes::addSprite(this, "pregress-bar.png", at({519, 743}), scaled);
    progressBar = engine::ProgressTimer::create(engine::Sprite::create("pregress-bar1.png"));
    if (progressBar != nullptr) {
        progressBar->setName("pregress-bar1.png");
        progressBar->setType(engine::ProgressTimer::Type::Bar);
        // Midpoint at the left and change along x alone: the bar fills from left to right at full
        // height.
        progressBar->setMidpoint({0, 0});
        progressBar->setBarChangeRate({1, 0});
        progressBar->setPercentage(0);
        progressBar->setPosition(at({519, 743}));
        progressBar->setScale(scaled.x, scaled.y);
        addChild(progressBar, kProgressBarZOrder);
    }
    greatLabel = addMessage("GREAT");
    missedLabel = addMessage("YOU MISSED");
}

engine::Label* Pillow_View::addMessage(const char* key) {
    engine::Label* label = engine::Label::createWithTTF(QelMultiLanguageString(key), kFont, kFontSize);
    if (label != nullptr) {
        label->setName(key);
        label->setColor({0, 0, 255});
        // Both messages share this spot and wait at scale 0 until Lable_Effect pops one up.
        label->setPosition(at({514, 500}));
        label->setScale(0);
        addChild(label, kLabelZOrder);
    }
    return label;
}

const skeleton::SkeletonAnimation* Pillow_View::getPet(int pet) const {
    return pet >= 1 && pet <= kPetCount ? pets[indexOf(pet)] : nullptr;
}

// Without a bar the score is worked out from the hits, so that the phase can still be completed.
// 14 hits give 93.24, below the mark of 99, and 15 give 99.9, above it.
float Pillow_View::percentage() const {
    return progressBar != nullptr ? progressBar->getPercentage() : static_cast<float>(hitCount * kScorePerHit);
}

void Pillow_View::first_vocal(float /*dt*/) {
    play(engine::random32() % 2 == 1 ? "WE ARE GOING TO PLAY A PILLOW FIGHT .mp3"
                                     : "LET'S PLAY AN INTERESTING GAME.mp3");
}

void Pillow_View::keyPadTouch(float dt) {
    play("YOU NEED TO HIT THE PET.mp3");
    SceneLayer::keyPadTouch(dt);
}

// ---- Touches ----

void Pillow_View::touchBegan(engine::Vec2 point) {
    // The order decides who gets the tap. Props come first, so a tap on a toy is never a miss. The
    // head comes before the pillow because a miss leaves the pillow where the finger was, and it
    // may lie over the next pet's head.
    if (tapProp(point)) {
        return;
    }
    if (SceneNodes::contains(hitTarget, point)) {
        hitAt(point);
    } else if (SceneNodes::contains(pillow, point)) {
        pickUpPillow();
    } else {
        missAt(point);
    }
}

void Pillow_View::touchMoved(engine::Vec2 point) {
    // Dragging moves the picture and nothing more: a hit is decided when the finger goes down, so
    // a pillow dragged onto a head does not count.
    if (pillowDrag == 1 && pillow != nullptr) {
        pillow->setPosition(point);
    }
}

void Pillow_View::touchEnded(engine::Vec2 /*point*/) {
    // The panel was hidden by the touch that picked up the pillow, so the end of another touch
    // leaves it alone.
    if (pillowDrag == 1) {
        pillowDrag = 0;
        if (Settingpillow != nullptr) {
            Settingpillow->ShowSettingPanel();
        }
    }
}

bool Pillow_View::tapProp(engine::Vec2 point) {
    using Reaction = void (Pillow_View::*)();
    const std::array<std::pair<engine::Sprite*, Reaction>, 3> props = {
        {{toy2, &Pillow_View::shakeRattle}, {toy1, &Pillow_View::hopToy}, {ball, &Pillow_View::bounceBall}}};
    for (const auto& [prop, react] : props) {
        if (SceneNodes::contains(prop, point)) {
            // The reactions turn or jump the prop relative to where it stands, so they start when
            // it is at rest. The tap counts as used either way.
            if (prop->getNumberOfRunningActions() == 0) {
                (this->*react)();
            }
            return true;
        }
    }
    return false;
}

void Pillow_View::shakeRattle() {
    runAction(SoundAction::create("rattle toy.mp3", 0.3F));
    toy2->runAction(engine::Sequence::create({engine::RotateBy::create(kSnap, 30),
                                              engine::JumpBy::create(0.3F, {0, 0}, kToyJumpHeight, 1),
                                              engine::RotateBy::create(kSnap, -30)}));
}

void Pillow_View::hopToy() {
    play(kTapSound);
    toy1->runAction(engine::JumpBy::create(0.3F, {0, 0}, kToyJumpHeight, 1));
}

void Pillow_View::bounceBall() {
    const float mean = designScaleMean();
    runAction(engine::Repeat::create(SoundAction::create("tap on ball.mp3", 0.4F), 2));
    ball->runAction(engine::JumpBy::create(0.8F, {0, 0}, kBallJumpHeight, 2));
    // Four steps of 0.2 s match the two hops of 0.4 s: the shadow shrinks while the ball rises and
    // grows back while it falls.
    SceneNodes::run(ballShadow, engine::Sequence::create({
                                    engine::ScaleTo::create(0.2F, 0.7F * mean),
                                    engine::ScaleTo::create(0.2F, mean),
                                    engine::ScaleTo::create(0.2F, 0.7F * mean),
                                    engine::ScaleTo::create(0.2F, mean),
                                }));
}

void Pillow_View::pickUpPillow() {
    if (Settingpillow != nullptr) {
        Settingpillow->HideSettingPanel();
    }
    play(kTapSound);
    pillow->runAction(squeeze(SceneNodes::designScale()));
    pillowDrag = 1;
}

// ---- Hint stage ----

void Pillow_View::Hint_Action(float /*dt*/) {
    // No Animal_Out is scheduled here, so pet 1 stays up until it is hit.
    SceneNodes::run(hitTarget, targetOnHead(kPets[0]));
    SceneNodes::run(pets[0], rise(kPets[0]));
}

void Pillow_View::hint_call(float /*dt*/) {
    // If the hint hit has already happened, a ring added now would stay, since hitAt hides it in
    // the hint stage alone.
    if (!hintFlag) {
        return;
    }
    currentPet = 0;
    const float mean = designScaleMean();
    hintRing = SceneNodes::addSprite(this, "Round_Indication.png", at({302, 434}), {0.7F * mean, 0.7F * mean},
                                     kHintRingZOrder);
    SceneNodes::run(hintRing, engine::RepeatForever::create(engine::Sequence::create(
                                  {engine::ScaleTo::create(0.6F, 0.9F * mean), engine::ScaleTo::create(0.6F, mean)})));
}

void Pillow_View::Hint_Out() {
    const PetSpot& spot = kPets[0];
    // hitAt has just called restart(), which stops the pet's actions, so this must run after it.
    // The pet shakes for 1 s, sinks in 0.5 s and shrinks out of sight.
    SceneNodes::run(pets[0], engine::Sequence::create({engine::DelayTime::create(kHitPetWait),
                                                       engine::MoveTo::create(kHintSinkSeconds, at(spot.rest)),
                                                       engine::ScaleTo::create(kSnap, 0)}));
    scheduleOnce(&Pillow_View::Call_AnimalCome, kFirstPopupDelay);
}

// ---- Pop-ups ----

void Pillow_View::Call_AnimalCome(float /*dt*/) {
    // The loop ends here: after the 15th hit Animal_Out still schedules this call, but it raises
    // no pet.
    if (isBelowMark()) {
        Animal_Come();
    }
}

void Pillow_View::Animal_Come() {
    // Must come before the draw, as it needs the previous pet's number. It also stops that pet's
    // actions, so if the same pet is drawn again, a rise started earlier would be lost.
    stopAllanimation();
    // The two low bits give 0 to 3, plus 1 for pets 1 to 4; the same pet can come twice running.
    currentPet = static_cast<int>(engine::random32() & 3U) + 1;
    const PetSpot& spot = kPets[indexOf(currentPet)];
    SceneNodes::run(hitTarget, targetOnHead(spot));
    SceneNodes::run(pets[indexOf(currentPet)], rise(spot));
    // The hit area reaches the head after 0.51 s and is parked at 1 s, which leaves about half a
    // second to hit.
    scheduleOnce(&Pillow_View::Animal_Out, kPetUpSeconds);
}

void Pillow_View::Animal_Out(float /*dt*/) {
    parkHitTarget();
    const int pet = petNumberFor(currentPet);
    const PetSpot& spot = kPets[indexOf(pet)];
    skeleton::SkeletonAnimation* node = pets[indexOf(pet)];
    // A difference means that this pop-up was hit, since hitCount moved on after the last
    // comparison. The hit pet gets 1 s more to go on shaking; a missed one sinks at once.
    if (hitCount != lastHitCount) {
        SceneNodes::run(node, engine::Sequence::create({engine::DelayTime::create(kHitPetWait),
                                                        engine::MoveTo::create(kHitPetSinkSeconds, at(spot.rest)),
                                                        engine::ScaleTo::create(kSnap, 0)}));
        scheduleOnce(&Pillow_View::Call_AnimalCome, kPauseAfterHit);
        lastHitCount = hitCount;
    } else {
        SceneNodes::run(node, engine::Sequence::create({engine::MoveTo::create(spot.missedSinkSeconds, at(spot.rest)),
                                                        engine::ScaleTo::create(kSnap, 0)}));
        scheduleOnce(&Pillow_View::Call_AnimalCome, spot.pauseAfterMiss);
    }
}

void Pillow_View::parkHitTarget() {
    if (hitTarget != nullptr) {
        // A move onto a head still running would bring it back.
        hitTarget->stopAllActions();
        hitTarget->setPosition(kParked);
    }
}

void Pillow_View::stopAllanimation() {
    // 0 is the hint stage, which left pet 1 playing.
    const int pet = currentPet == 0 ? 1 : petNumberFor(currentPet);
    restart(pets[indexOf(pet)], kPets[indexOf(pet)].idle, kIdleTimeScale);
}

// ---- Hits and misses ----

void Pillow_View::hitAt(engine::Vec2 point) {
    play(kHitSound);
    // The hint hit is not counted. It handles pet 1 itself, because currentPet is still 0 and the
    // block for the current pet further down is skipped.
    if (!hintFlag) {
        ++hitCount;
        if (progressBar != nullptr) {
            progressBar->setPercentage(static_cast<float>(hitCount * kScorePerHit));
        }
    } else {
        if (hintRing != nullptr) {
            hintRing->stopAllActions();
            hintRing->setScale(0);
        }
        restart(pets[0], kPillowFight, kHitTimeScale);
        if (headStars != nullptr) {
            headStars->setPosition(at(kPets[0].stars));
        }
        Hint_Out();
        hintFlag = false;
    }
    Appriciation_call();
    // With the area gone, the same pet cannot be hit twice, so a pop-up adds at most one to
    // hitCount.
    parkHitTarget();
    addFeathers(point);
    if (isBelowMark() && pillow != nullptr) {
        pillow->setPosition(point);
    }
    if (currentPet >= 1 && currentPet <= kPetCount) {
        restart(pets[indexOf(currentPet)], kPillowFight, kHitTimeScale);
        if (headStars != nullptr) {
            headStars->setPosition(at(kPets[indexOf(currentPet)].stars));
        }
    }
    runAction(engine::Repeat::create(SoundAction::create("head shake.mp3", 0.8F), 2));
    if (headStars != nullptr) {
        const engine::Vec2 scaled = SceneNodes::designScale();
        headStars->setScale(scaled.x, scaled.y);
        // The star loop runs on this same sprite, so its actions must not all be stopped; scale 0
        // hides it instead.
        headStars->runAction(
            engine::Sequence::create({engine::DelayTime::create(kStarsSeconds), engine::ScaleTo::create(kSnap, 0)}));
    }
    if (pillow != nullptr) {
        // Two actions side by side: the squeeze for 0.4 s, and a wait of 0.45 s before the pillow
        // drops by 200 design points.
        pillow->runAction(squeeze(SceneNodes::designScale()));
        pillow->runAction(
            engine::Sequence::create({engine::DelayTime::create(kPillowDropDelay),
                                      engine::MoveBy::create(kSnap, {0, -kPillowDropDistance * designScaleY()})}));
    }
    // Both labels share one place, so a missed message still showing is cut off before GREAT
    // appears.
    if (missedLabel != nullptr) {
        missedLabel->stopAllActions();
        missedLabel->setScale(0);
    }
    Lable_Effect(greatLabel);
    if (isComplete()) {
        if (pillow != nullptr) {
            // Cancels the squeeze and the drop started above; the drop would otherwise pull the
            // pillow down from its place on the sofa.
            pillow->stopAllActions();
            pillow->setPosition(at({760, 241}));
        }
        scheduleOnce(&Pillow_View::phase_CompleteParitcles, kCelebrationDelay);
        runAction(engine::Sequence::create({engine::DelayTime::create(kClosingVoiceDelay),
                                            SoundAction::create("HOPE YOU ENJOYED THE GAME .mp3", 10)}));
    }
}

void Pillow_View::missAt(engine::Vec2 point) {
    // Until the hint hit and after the last counted one, a tap on an empty spot does nothing at
    // all.
    if (hintFlag || !isBelowMark()) {
        return;
    }
    play(kHitSound);
    const auto animating = [](const engine::Node* node) {
        return node != nullptr && node->getNumberOfRunningActions() > 0;
    };
    // The thud has been played, but while GREAT or the ball is moving the rest is left out, so
    // that YOU MISSED does not show over GREAT.
    if (animating(greatLabel) || animating(ball)) {
        return;
    }
    if (pillow != nullptr) {
        pillow->setPosition(point);
    }
    addFeathers(point);
    WrongAppriciation_call();
    Lable_Effect(missedLabel);
}

void Pillow_View::addFeathers(engine::Vec2 point) {
    if (auto* feathers = engine::ParticleSystem::create(kFeathers)) {
        const engine::Vec2 scaled = SceneNodes::designScale();
        feathers->setName(kFeathers);
        feathers->setScale(scaled.x, scaled.y);
        feathers->setPosition(point);
        addChild(feathers, kFeathersZOrder);
    }
}

// ---- Voices, labels, the end ----

void Pillow_View::Appriciation_call() {
    play(kPraise[engine::random32() % kPraise.size()]);
}

void Pillow_View::WrongAppriciation_call() {
    // For misses at 0, 1 and 2.4 s, the first speaks and locks for 2.3 s, the second is silent and
    // the third speaks again.
    if (missVoiceLock) {
        return;
    }
    scheduleOnce(&Pillow_View::sound_manage, kMissVoiceLock);
    missVoiceLock = true;
    play(kMissVoices[engine::random32() % kMissVoices.size()]);
}

void Pillow_View::sound_manage(float /*dt*/) {
    missVoiceLock = false;
}

void Pillow_View::Lable_Effect(engine::Label* label) {
    // A label in mid-effect finishes its run, so quick misses do not pile up actions on it.
    if (label == nullptr || label->getNumberOfRunningActions() > 0) {
        return;
    }
    const float sx = designScaleX();
    const float sy = designScaleY();
    label->runAction(engine::Sequence::create({
        engine::ScaleTo::create(kLabelStep, sx, sy),
        engine::ScaleTo::create(kLabelStep, 0.3F * sx, 0.3F * sy),
        engine::ScaleTo::create(kLabelStep, sx, sy),
        engine::ScaleTo::create(kLabelStep, 0),
    }));
}

void Pillow_View::phase_CompleteParitcles(float /*dt*/) {
    if (Settingpillow != nullptr) {
        Settingpillow->OpenSettingPanel();
    }
    play("particle 2.mp3");
    // Added to this layer directly, not through particleLayer, and above the settings panel
    // (100000 against 1000).
    if (auto* celebration = engine::ParticleSystem::create("PhaseCompleteParticle copy.plist")) {
        const engine::Vec2 scaled = SceneNodes::designScale();
        celebration->setName("PhaseCompleteParticle copy.plist");
        celebration->setScale(scaled.x, scaled.y);
        celebration->setPosition(at({512, 384}));
        addChild(celebration, kCelebrationZOrder);
    }
}
