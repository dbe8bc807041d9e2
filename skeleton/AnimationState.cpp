/*
 * Plays animations on numbered tracks, each holding a playing entry, a queue of waiting ones and
 * at most one outgoing entry that fades away. Each frame, update moves the clocks and switches
 * entries, then apply poses the skeleton and records in nextTrackLast how far each entry was
 * applied. The next update copies that into trackLast and bases its switches on it, so an entry
 * gives way only after it has been applied. Listener calls are queued on the way and handed out
 * last, while retired entries are kept alive for them.
 */
#include "skeleton/AnimationState.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace skeleton {

namespace {
constexpr float kBeforeEverything = std::numeric_limits<float>::lowest();

// Marks, for each timeline of `entry`, whether `other` keys the same property.
std::vector<bool> sharedWith(const Animation& entry, const Animation& other) {
    // One common property id is enough for a timeline to count as shared. The result runs parallel
    // to the timelines of `entry`, so the index k used while posing fits both.
    std::unordered_set<uint64_t> keyed;
    for (const auto& timeline : other.timelines()) {
        keyed.insert(timeline->propertyIds().begin(), timeline->propertyIds().end());
    }
    std::vector<bool> shared;
    shared.reserve(entry.timelines().size());
    for (const auto& timeline : entry.timelines()) {
        const auto& ids = timeline->propertyIds();
        shared.push_back(std::any_of(ids.begin(), ids.end(), [&](uint64_t id) { return keyed.count(id) > 0; }));
    }
    return shared;
}
} // namespace

AnimationState::Track* AnimationState::track(int index) {
    if (index < 0 || index >= kMaxTracks) {
        engine::log("animation state: track %d is out of range", index);
        return nullptr;
    }
    // Asking for track 3 on an empty state creates tracks 0 to 3, the lower ones with nothing
    // playing.
    if (static_cast<std::size_t>(index) >= tracks_.size()) {
        tracks_.resize(static_cast<std::size_t>(index) + 1);
    }
    return &tracks_[index];
}

float AnimationState::getMix(const Animation& from, const Animation& to) const {
    const auto found = mixes_.find({&from, &to});
    return found == mixes_.end() ? defaultMix_ : found->second;
}

TrackEntry* AnimationState::setAnimation(int index, const Animation& animation, bool loop) {
    Track* t = track(index);
    if (t == nullptr) {
        return nullptr;
    }
    // Waiting entries never started, so they get Dispose alone, without Interrupt or End.
    while (!t->waiting.empty()) {
        dispose(std::move(t->waiting.front()));
        t->waiting.pop_front();
    }
    auto entry = std::make_unique<TrackEntry>(animation, loop);
    entry->mixDuration = t->current ? getMix(*t->current->animation, animation) : 0;
    // The track owns the entry; this pointer is good only until the entry has been disposed and
    // its notifications delivered.
    TrackEntry* added = entry.get();
    makeCurrent(*t, std::move(entry));
    deliver();
    return added;
}

TrackEntry* AnimationState::addAnimation(int index, const Animation& animation, bool loop, float delay) {
    Track* t = track(index);
    if (t == nullptr) {
        return nullptr;
    }
    if (!t->current) {
        // On an idle track the entry becomes current at once and its Start is queued before the
        // delay has run. The delay then holds back its clock and its pose.
        TrackEntry* entry = setAnimation(index, animation, loop);
        entry->delay = std::max(delay, 0.0f);
        return entry;
    }
    auto entry = std::make_unique<TrackEntry>(animation, loop);
    const TrackEntry& previous = t->waiting.empty() ? *t->current : *t->waiting.back();
    entry->mixDuration = getMix(*previous.animation, animation);
    entry->requestedDelay = delay;
    TrackEntry* added = entry.get();
    t->waiting.push_back(std::move(entry));
    if (t->waiting.size() > kMaxWaiting) {
        // The oldest waiting entries go first. That changes the front of the queue, so its delay
        // has to be worked out again; otherwise only an entry that is itself the new front needs
        // this.
        while (t->waiting.size() > kMaxWaiting) {
            dispose(std::move(t->waiting.front()));
            t->waiting.pop_front();
        }
        resolveDelay(*t);
    } else if (t->waiting.size() == 1) {
        resolveDelay(*t);
    }
    deliver();
    return added;
}

// The first waiting entry's delay is measured against the entry that actually plays before it,
// so dropping waiting entries never shifts it.
void AnimationState::resolveDelay(Track& t) const {
    if (t.waiting.empty() || !t.current) {
        return;
    }
    TrackEntry& next = *t.waiting.front();
    if (next.requestedDelay > 0) {
        next.delay = next.requestedDelay;
        return;
    }
    // A request of zero or less counts back from the end of the current round, leaving room for
    // the mix. With a looping 2 s animation at 4.5 s, the end is 2 * (1 + 2) = 6; a request of 0
    // and a mix of 0.3 give a delay of 5.7, in the track time of the current entry.
    const TrackEntry& previous = *t.current;
    const float duration = previous.animation->duration();
    const float played = previous.trackTime;
    float end = played;
    if (duration > 0) {
        end = previous.loop ? duration * (1 + std::floor(played / duration)) : std::max(duration, played);
    }
    next.delay = std::max(next.requestedDelay + end - next.mixDuration, 0.0f);
}

// The entry playing so far is interrupted. If it was ever applied the new one fades from it (only
// the newest outgoing entry is kept); one never applied is simply replaced.
void AnimationState::makeCurrent(Track& t, std::unique_ptr<TrackEntry> entry) {
    if (t.current) {
        notify(TrackEventType::Interrupt, *t.current);
        // A nextTrackLast of zero or more means the entry has been applied. If A is fading into an
        // applied B when C arrives, A ends and B becomes the one C fades from.
        if (t.current->nextTrackLast >= 0) {
            if (t.mixingFrom) {
                end(std::move(t.mixingFrom));
            }
            t.mixingFrom = std::move(t.current);
        } else {
            end(std::move(t.current));
        }
    }
    t.current = std::move(entry);
    notify(TrackEventType::Start, *t.current);
    if (t.mixingFrom) {
        // Both directions are recomputed even when the outgoing entry is an older one: if B was
        // never applied, C fades from A, and flags made for A and B would not fit.
        t.mixingFrom->sharedTimelines = sharedWith(*t.mixingFrom->animation, *t.current->animation);
        t.current->sharedTimelines = sharedWith(*t.current->animation, *t.mixingFrom->animation);
    }
    resolveDelay(t);
}

void AnimationState::notify(TrackEventType type, TrackEntry& entry, const Event* event) {
    // Only a raw pointer is stored, so an entry must outlive its queued notifications; dispose
    // sees to that by moving it to retired_.
    notifications_.push_back({type, &entry, event});
}

void AnimationState::end(std::unique_ptr<TrackEntry> entry) {
    notify(TrackEventType::End, *entry);
    dispose(std::move(entry));
}

void AnimationState::dispose(std::unique_ptr<TrackEntry> entry) {
    notify(TrackEventType::Dispose, *entry);
    retired_.push_back(std::move(entry));
}

// Listeners may call back into the state: what they cause is appended and delivered here too.
void AnimationState::deliverQueued() {
    // A nested call returns here and leaves its notifications to the loop already running, which
    // keeps their order.
    if (delivering_) {
        return;
    }
    delivering_ = true;
    for (std::size_t i = 0; i < notifications_.size(); ++i) {
        // Index and copy are used because a listener can append to the list during the loop, which
        // may move its elements.
        const Notification n = notifications_[i];
        if (n.entry->listener) {
            n.entry->listener(n.type, *n.entry, n.event);
        }
        if (listener_) {
            listener_(n.type, *n.entry, n.event);
        }
    }
    notifications_.clear();
    // Entries are freed only now, after the last notification that could point to them.
    retired_.clear();
    delivering_ = false;
}

void AnimationState::clear(Track& t) {
    if (t.current) {
        end(std::move(t.current));
    }
    if (t.mixingFrom) {
        end(std::move(t.mixingFrom));
    }
    for (auto& waiting : t.waiting) {
        dispose(std::move(waiting));
    }
    t.waiting.clear();
}

void AnimationState::clearTrack(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < tracks_.size()) {
        clear(tracks_[index]);
    }
    deliver();
}

void AnimationState::clearTracks() {
    for (Track& t : tracks_) {
        clear(t);
    }
    tracks_.clear();
    deliver();
}

void AnimationState::update(float dt) {
    dt *= timeScale_;
    for (Track& t : tracks_) {
        if (!t.current) {
            continue;
        }
        TrackEntry& current = *t.current;
        // Holds the time reached by the last apply, not by the last update.
        current.trackLast = current.nextTrackLast;
        if (t.mixingFrom) {
            t.mixingFrom->trackLast = t.mixingFrom->nextTrackLast;
        }
        float delta = dt * current.timeScale;
        if (current.delay > 0) {
            current.delay -= delta;
            if (current.delay > 0) {
                continue;
            }
            // The part of the step left after the delay still counts: a delay of 0.1 and a step of
            // 0.25 move the entry by 0.15.
            delta = -current.delay;
            current.delay = 0;
        }
        if (!t.waiting.empty()) {
            TrackEntry& next = *t.waiting.front();
            const float overshoot = current.trackLast - next.delay;
            if (current.trackLast >= 0 && overshoot >= 0) {
                // The time played past the switch point carries over, so none is lost.
                next.delay = 0;
                // With both entry speeds at 1, a switch point of 1.0, a trackLast of 1.05 and a dt
                // of 0.1, the new entry starts at 0.15. The division turns the overshoot back into
                // unscaled time, hence the check for a speed of 0.
                next.trackTime += current.timeScale == 0 ? 0 : (overshoot / current.timeScale + dt) * next.timeScale;
                current.trackTime += delta;
                auto promoted = std::move(t.waiting.front());
                t.waiting.pop_front();
                makeCurrent(t, std::move(promoted));
                // The promoted entry already has its time for this step; falling through would
                // work on the entry that was just replaced.
                continue;
            }
        } else if (current.trackLast >= current.trackEnd && !t.mixingFrom) {
            end(std::move(t.current));
            continue;
        }
        if (t.mixingFrom) {
            TrackEntry& from = *t.mixingFrom;
            // mixTime is tested before it grows, so when apply follows each update, the outgoing
            // entry is posed once more with the mix at 1 before it ends. Even a mix of zero length
            // waits until the incoming entry has been applied.
            if (current.nextTrackLast >= 0 && current.mixTime >= current.mixDuration) {
                end(std::move(t.mixingFrom));
                current.sharedTimelines.clear();
            } else {
                from.trackTime += dt * from.timeScale;
                current.mixTime += delta;
            }
        }
        current.trackTime += delta;
    }
    deliver();
}

void AnimationState::apply(Skeleton& skeleton) {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        Track& t = tracks_[i];
        if (!t.current || t.current->delay > 0) {
            continue;
        }
        TrackEntry& current = *t.current;
        // The lowest track always blends from setup, whatever its entry asks for; higher tracks
        // use the entry's own mode.
        const MixBlend blend = i == 0 ? MixBlend::Setup : current.mixBlend;
        const float mix = current.mixDuration > 0 ? std::min(1.0f, current.mixTime / current.mixDuration) : 1.0f;
        if (t.mixingFrom) {
            // The outgoing pose must come first, since the incoming entry blends over it.
            applyMixingFrom(skeleton, *t.mixingFrom, mix, blend);
        }
        applyCurrent(skeleton, current, t.mixingFrom != nullptr, mix, blend);
    }
    deliver();
}

void AnimationState::queueHeardEvents(TrackEntry& entry, float time, bool fireEvents) {
    const float last = entry.animationLast;
    // Moved on here, so whoever needs the previous time, as passKeys does, must read it before
    // events are queued.
    entry.animationLast = time;
    const float duration = entry.animation->duration();
    const auto fire = [&](float after, float upTo) {
        for (const Event& event : entry.animation->events()) {
            // The start is excluded and the end included, so an event lying exactly on a frame's
            // time fires once.
            if (fireEvents && event.time > after && event.time <= upTo) {
                notify(TrackEventType::Event, entry, &event);
            }
        }
    };
    bool complete = false;
    if (entry.loop) {
        // Completes when a round boundary was crossed: with a duration of 1, going from 1.9 to 2.1
        // raises the round from 1 to 2. The test above 0 keeps a negative trackLast from
        // completing round 0.
        complete = duration <= 0 || (std::floor(entry.trackTime / duration) > 0 &&
                                     std::floor(entry.trackTime / duration) > std::floor(entry.trackLast / duration));
    } else {
        complete = time >= duration && last < duration;
    }
    // A loop that wrapped fires the rest of the previous round, completes, then starts over.
    if (entry.loop && last >= 0 && time < last) {
        fire(last, duration);
        if (complete) {
            notify(TrackEventType::Complete, entry);
        }
        // Starting from -1 lets events at time 0 fire again in the new round.
        fire(-1, time);
        return;
    }
    fire(last, time);
    if (complete) {
        notify(TrackEventType::Complete, entry);
    }
}

// The outgoing entry: properties the incoming one also keys are posed fully (the incoming entry
// then blends from them); the others fade from it back to setup; its switches snap back at once.
void AnimationState::applyMixingFrom(Skeleton& skeleton, TrackEntry& from, float mix, MixBlend blend) {
    const float time = from.animationTime();
    const auto& timelines = from.animation->timelines();
    for (std::size_t k = 0; k < timelines.size(); ++k) {
        const Timeline& timeline = *timelines[k];
        const bool shared = k < from.sharedTimelines.size() && from.sharedTimelines[k];
        if (timeline.isDiscrete()) {
            if (!shared) {
                timeline.apply(skeleton, kBeforeEverything, 1, blend);
            }
            continue;
        }
        // If a shared property faded too, it would sag midway: with setup 0, both animations at 10
        // and a mix of 0.5, the pose would be 5, then 7.5 instead of 10. An unshared one at a mix
        // of 0.25 keeps 0.75 of its alpha.
        timeline.apply(skeleton, time, shared ? from.alpha : from.alpha * (1 - mix), blend);
    }
    from.nextTrackLast = from.trackTime;
    from.animation->passKeys(skeleton, from.animationLast, time, from.loop);
    // Events of the outgoing entry pass only while the mix is below its threshold; Complete does
    // not depend on that flag.
    queueEvents(from, time, mix < from.eventThreshold);
}

void AnimationState::applyCurrent(Skeleton& skeleton, TrackEntry& entry, bool mixing, float mix, MixBlend blend) {
    const float time = entry.animationTime();
    if (!mixing) {
        // Every timeline at the same weight and blend (switches ignore the weight).
        entry.animation->apply(skeleton, time, false, entry.alpha * mix, blend);
        entry.nextTrackLast = entry.trackTime;
        entry.animation->passKeys(skeleton, entry.animationLast, time, entry.loop);
        queueEvents(entry, time, true);
        return;
    }
    const auto& timelines = entry.animation->timelines();
    for (std::size_t k = 0; k < timelines.size(); ++k) {
        const Timeline& timeline = *timelines[k];
        if (timeline.isDiscrete()) {
            // Switches take the incoming value at once, however small the mix still is.
            timeline.apply(skeleton, time, 1, blend);
            continue;
        }
        const bool shared = k < entry.sharedTimelines.size() && entry.sharedTimelines[k];
        // Replace starts from the value the outgoing entry has just posed; the track's own blend
        // could start from setup and lose it.
        timeline.apply(skeleton, time, entry.alpha * mix, shared ? MixBlend::Replace : blend);
    }
    entry.nextTrackLast = entry.trackTime;
    entry.animation->passKeys(skeleton, entry.animationLast, time, entry.loop);
    queueEvents(entry, time, true);
}

const TrackEntry* AnimationState::getCurrent(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= tracks_.size()) {
        return nullptr;
    }
    // Null for an idle track; an entry still in its delay is returned as current.
    return tracks_[index].current.get();
}

std::size_t AnimationState::waitingCount(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= tracks_.size()) {
        return 0;
    }
    return tracks_[index].waiting.size();
}

} // namespace skeleton
