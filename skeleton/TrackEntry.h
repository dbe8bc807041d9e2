// TrackEntry: one animation played (or waiting to play) on a track of an AnimationState. The state
// owns it; a pointer handed out stays valid until the entry is replaced, cleared or dropped.
#pragma once

#include "skeleton/Animation.h"
#include "skeleton/MixBlend.h"

#include <functional>
#include <limits>
#include <vector>

namespace skeleton {

// What a listener hears about an entry: it started, was replaced by another, was taken off its track
// (end; dispose follows), played through once (complete), was let go (dispose: the last word, after
// which the entry no longer exists), or fired one of its animation's events.
enum class TrackEventType { Start, Interrupt, End, Complete, Dispose, Event };

struct TrackEntry;
// `event` is set for TrackEventType::Event only.
using TrackListener = std::function<void(TrackEventType type, TrackEntry& entry, const Event* event)>;

struct TrackEntry {
    TrackEntry(const Animation& playing, bool looping) : animation(&playing), loop(looping) {}

    // Time within the animation: wrapped when looping, held at the end otherwise.
    [[nodiscard]] float animationTime() const;
    // A non-looping entry has reached its end; a looping one has played once through.
    [[nodiscard]] bool isComplete() const { return trackTime >= animation->duration(); }

    const Animation* animation;
    bool loop;
    float delay = 0; // seconds of this entry's time still to wait before it plays
    float trackTime = 0;
    float trackEnd = std::numeric_limits<float>::max();
    float timeScale = 1;
    float alpha = 1;
    float mixDuration = 0;
    float mixTime = 0;
    MixBlend mixBlend = MixBlend::Replace; // on tracks above 0; track 0 always starts from setup
    float eventThreshold = 0; // while mixing out, events still fire below this mix fraction
    TrackListener listener; // hears about this entry before the state's listener does

    // Internal to AnimationState.
    float requestedDelay = 0; // as given to addAnimation; <= 0 counts from the previous entry's end
    float trackLast = -1; // trackTime at the previous application, -1 before the first
    float nextTrackLast = -1;
    float animationLast = -1; // animation time at the previous application, -1 before the first
    std::vector<bool> sharedTimelines; // per timeline: the entry it mixes with keys the same property
};

} // namespace skeleton
