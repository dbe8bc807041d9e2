// Animation: a list of sprite frames shown one after another, each for delayPerUnit seconds, the
// whole list `loops` times. The data of a frame animation; the Animate action plays it on a sprite.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/SpriteFrame.h"

#include <string>
#include <vector>

namespace engine {

class Animation : public Ref {
public:
    static Animation* create();
    // Null frames are skipped.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    bool init();

    void addSpriteFrame(SpriteFrame* frame);
    // A missing file is logged and skipped.
    void addSpriteFrameWithFile(const std::string& file);
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    [[nodiscard]] float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    [[nodiscard]] unsigned getLoops() const { return loops_; }
    // Whether the sprite shows its original frame again when the animation stops.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    [[nodiscard]] bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    [[nodiscard]] std::size_t getFrameCount() const { return frames_.size(); }
    [[nodiscard]] SpriteFrame* getFrame(std::size_t index) const { return frames_.at(index).get(); }
    // Seconds for one pass over the frames.
    [[nodiscard]] float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }

private:
    Animation() = default;
    ~Animation() override = default;
    template <class T, class... A>
    friend T* createAutoreleased(A&&...);

    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine
