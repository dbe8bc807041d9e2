// SequenceTimeline: keys which picture of a region or mesh sequence a slot shows. Each key holds a
// frame to show, or a way to play the sequence from that frame on (once, looping or back and forth,
// forwards or in reverse) at one frame per `delay` seconds. It applies while the slot shows the keyed
// attachment or a linked mesh that follows it. Frames never blend: the newest key wins.
#pragma once

#include "skeleton/Attachment.h"
#include "skeleton/Timeline.h"

#include <vector>

namespace skeleton {

enum class SequenceMode { Hold, Once, Loop, Pingpong, OnceReverse, LoopReverse, PingpongReverse };

class SequenceTimeline : public Timeline {
public:
    struct Key {
        float time;
        SequenceMode mode;
        int index;
        float delay;
    };
    // `keys` in time order; `attachment` lives in the skeleton data's skins.
    SequenceTimeline(int slot, const Attachment& attachment, std::vector<Key> keys);

    void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const override;
    [[nodiscard]] float duration() const override { return keys_.back().time; }

    // The frame shown `elapsed` seconds after a key, for a sequence of `count` frames.
    [[nodiscard]] static int frameAt(const Key& key, float elapsed, int count);

private:
    int slot_;
    const Attachment* attachment_;
    std::vector<Key> keys_;
};

} // namespace skeleton
