// AnimationState: plays animations on tracks (track 0 is the base; higher tracks layer over it).
// setAnimation replaces a track's animation at once; addAnimation queues behind the last entry.
// At most kMaxWaiting entries wait on a track: when more are queued the oldest waiting ones are
// dropped, so a caller that queues forever keeps memory flat and still plays back to back.
// Clearing a track leaves the pose as it was. Times are in seconds, scaled by the state's time scale.
#pragma once

#include "skeleton/Skeleton.h"
#include "skeleton/TrackEntry.h"

#include <deque>
#include <memory>
#include <vector>

namespace skeleton {

class AnimationState {
public:
    static constexpr std::size_t kMaxWaiting = 64;
    static constexpr int kMaxTracks = 16;

    // Null for a track index out of range.
    TrackEntry* setAnimation(int track, const Animation& animation, bool loop);
    // A delay > 0 counts from the start of the previous entry, <= 0 from its end (or the end of its
    // current loop); on an empty track the entry starts after a positive delay, else at once.
    TrackEntry* addAnimation(int track, const Animation& animation, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();

    void update(float dt);
    void apply(Skeleton& skeleton);

    // Null when the track plays nothing.
    [[nodiscard]] const TrackEntry* getCurrent(int track) const;
    // Entries queued behind the current one.
    [[nodiscard]] std::size_t waitingCount(int track) const;
    [[nodiscard]] float getTimeScale() const { return timeScale_; }
    void setTimeScale(float timeScale) { timeScale_ = timeScale; }
    // Seconds over which a new entry fades in over the previous one; 0 (the default) switches at once.
    void setDefaultMix(float seconds) { defaultMix_ = seconds; }

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::unique_ptr<TrackEntry> mixingFrom;
        std::deque<std::unique_ptr<TrackEntry>> waiting;
    };

    Track* track(int index);
    void makeCurrent(Track& track, std::unique_ptr<TrackEntry> entry);
    void resolveDelay(Track& track) const;
    static void applyMixingFrom(Skeleton& skeleton, TrackEntry& from, float mix, MixBlend blend);
    static void applyCurrent(Skeleton& skeleton, TrackEntry& entry, bool mixing, float mix, MixBlend blend);

    std::vector<Track> tracks_;
    float timeScale_ = 1;
    float defaultMix_ = 0;
};

} // namespace skeleton
