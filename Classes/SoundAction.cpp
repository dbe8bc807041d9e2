/*
 * Ties one sound effect to the life of a timed action: the id kept at the start is the one
 * silenced at the stop.
 */
#include "Classes/SoundAction.h"

#include "engine/audio/AudioEngine.h"

SoundAction* SoundAction::create(const std::string& fileName, float duration) {
    auto* action = new SoundAction(fileName, duration);
    action->autorelease();
    return action;
}

SoundAction::SoundAction(std::string fileName, float duration)
    : ActionInterval(duration), fileName_(std::move(fileName)) {}

SoundAction* SoundAction::clone() const {
    return create(fileName_, getDuration());
}

void SoundAction::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    soundId_ = engine::AudioEngine::getInstance().playEffect(getFileName(), false);
}

void SoundAction::stop() {
    ActionInterval::stop();
    // With the id cleared below, a second stop sends nothing more to the audio engine.
    if (soundId_ != 0) {
        engine::AudioEngine::getInstance().stopEffect(soundId_);
        soundId_ = 0;
    }
}
