// AnimationState: plays animations on tracks (track 0 is the base; higher tracks layer over it).
// setAnimation replaces a track's animation, fading over the mix duration set for the pair (or the
// default mix); addAnimation queues behind the last entry. At most kMaxWaiting entries wait on a
// track: when more are queued the oldest waiting ones are dropped, so a caller that queues forever
// keeps memory flat and still plays back to back. Clearing a track leaves the pose as it was. Times
// are in seconds, scaled by the state's time scale.
// Listeners hear start, interrupt, end, complete, dispose and animation events; notifications are
// gathered during a call (update, apply, set, add, clear) and delivered at its end, the entry's own
// listener first. A listener may call the state again: what that causes is delivered in the same run.
#pragma once

#include "skeleton/Skeleton.h"
#include "skeleton/TrackEntry.h"

#include <deque>
#include <map>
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
    // current loop) less the mix duration; on an empty track the entry starts after a positive
    // delay, else at once.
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
    // The fade from `from` to `to`, in place of the default.
    void setMix(const Animation& from, const Animation& to, float seconds) { mixes_[{&from, &to}] = seconds; }
    [[nodiscard]] float getMix(const Animation& from, const Animation& to) const;
    void setListener(TrackListener listener) { listener_ = std::move(listener); }

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::unique_ptr<TrackEntry> mixingFrom;
        std::deque<std::unique_ptr<TrackEntry>> waiting;
    };
    struct Notification {
        TrackEventType type;
        TrackEntry* entry;
        const Event* event;
    };

    Track* track(int index);
    void makeCurrent(Track& track, std::unique_ptr<TrackEntry> entry);
    void resolveDelay(Track& track) const;
    void applyMixingFrom(Skeleton& skeleton, TrackEntry& from, float mix, MixBlend blend);
    void applyCurrent(Skeleton& skeleton, TrackEntry& entry, bool mixing, float mix, MixBlend blend);
    // Complete and the animation's events since the entry's previous application.
    void queueEvents(TrackEntry& entry, float time, bool fireEvents) {
        if (listener_ || entry.listener) {
            queueHeardEvents(entry, time, fireEvents);
        } else {
            entry.animationLast = time; // nobody to tell
        }
    }
    void queueHeardEvents(TrackEntry& entry, float time, bool fireEvents);
    void notify(TrackEventType type, TrackEntry& entry, const Event* event = nullptr);
    // End then dispose; the entry lives until the notifications are delivered.
    void end(std::unique_ptr<TrackEntry> entry);
    void dispose(std::unique_ptr<TrackEntry> entry);
    void clear(Track& track);
    // Inline: every update and apply ends here, usually with nothing to say.
    void deliver() {
        if (!notifications_.empty()) {
            deliverQueued();
        }
    }
    void deliverQueued();

    std::vector<Track> tracks_;
    float timeScale_ = 1;
    float defaultMix_ = 0;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
    TrackListener listener_;
    std::vector<Notification> notifications_;
    std::vector<std::unique_ptr<TrackEntry>> retired_; // disposed, kept until delivered
    bool delivering_ = false;
};

} // namespace skeleton
