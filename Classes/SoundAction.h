// SoundAction: a timed action that plays a sound effect for its duration, so that a sequence can make
// a sound at a precise moment. The sound starts once when the action starts and is stopped when the
// action stops for any reason (its time ran out, its node stopped it, the node left with its scene):
// a sound longer than the action is cut, a shorter one finishes and the action waits out the rest.
// Inside a repeat the sound starts again with each round.
#pragma once

#include "engine/actions/ActionInterval.h"

#include <string>

class SoundAction : public engine::ActionInterval {
public:
    // Autoreleased.
    static SoundAction* create(const std::string& fileName, float duration);
    [[nodiscard]] SoundAction* clone() const override;

    [[nodiscard]] virtual std::string getFileName() const { return fileName_; }
    // The id of the sound this action started; 0 before it started or when nothing could be played.
    [[nodiscard]] unsigned getSoundId() const { return soundId_; }

    void startWithTarget(engine::Node* target) override;
    void stop() override;

private:
    SoundAction(std::string fileName, float duration);

    std::string fileName_;
    unsigned soundId_ = 0;
};
