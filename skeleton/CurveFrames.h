// CurveFrames: the keys of one timeline (a time and N values each) and the curve of every segment,
// evaluated the way Spine exports expect: linear, stepped, or a Bézier flattened into ten straight
// pieces. Bézier handles are stored in absolute units (seconds, value units); readers of normalised
// handles convert them first. Everything a frame needs is worked out at load: evaluation does one
// key lookup (usually answered by the segment found last time) and no allocation.
#pragma once

#include <algorithm>
#include <atomic>
#include <vector>

namespace skeleton {

class CurveFrames {
public:
    explicit CurveFrames(int valueCount) : valueCount_(valueCount) {}
    CurveFrames(CurveFrames&& other) noexcept;
    CurveFrames& operator=(CurveFrames&&) = delete;

    // Keys are added in time order; all keys come before their curves are set.
    void addFrame(float time, const float* values);
    void setStepped(int frame);
    // Handles of the segment from `frame` to the next one, for one value.
    void setBezier(int frame, int valueIndex, float cx1, float cy1, float cx2, float cy2);

    // Every value at `time` into `out` (valueCount floats); at or after the last key the last
    // values, before the first key the first. False before the first key (or with no keys), so
    // callers need no check of their own on the usual path.
    [[gnu::always_inline]] bool evaluate(float time, float* out) const { return evaluateFirst(valueCount_, time, out); }
    // The same for a caller that knows there are `Count` values, so the loops unroll.
    template <int Count>
    [[gnu::always_inline]] bool evaluate(float time, float* out) const {
        return evaluateFirst(Count, time, out);
    }

    // The last key at or before `time` (0 before the first).
    [[nodiscard]] int frameAt(float time) const { return searchFrame(time); }
    [[nodiscard]] int frameCount() const { return static_cast<int>(segments_.size()); }
    [[nodiscard]] int valueCount() const { return valueCount_; }
    [[nodiscard]] float time(int frame) const { return times_[frame]; }
    [[nodiscard]] float value(int frame, int value) const { return values_[frame * valueCount_ + value]; }

private:
    static constexpr int kHold = -2;   // stepped, last key, or a segment of no length: the key's values
    static constexpr int kLinear = -1; // else the offset of the segment's polylines in bezier_
    static constexpr int kKnots = 11;  // ten straight pieces between the two keys
    static constexpr int kPolyline = 2 * kKnots; // per value: kKnots times, then kKnots values

    struct Segment {
        int curve = kHold;
        float inverseLength = 0; // 1 / (next key time - key time) for a linear segment
    };

    // The segment that holds `time` (the last key with key time <= time); 0 before the first key.
    [[nodiscard]] int searchFrame(float time) const;
    [[nodiscard]] static float polylineValue(const float* polyline, float time);
    bool evaluateFirst(int count, float time, float* out) const;

    int valueCount_;
    std::vector<float> times_; // one per key, then +infinity, so every segment has an end
    std::vector<Segment> segments_;
    std::vector<float> values_;
    std::vector<float> bezier_;
    // The segment found last time: a clock moving forward asks for it again. Only a hint, checked
    // before use; atomic so that skeletons sharing the data may play on any thread.
    mutable std::atomic<int> lastFrame_{0};
};

// Inline, like the rest of the evaluation: every animated value of every bone passes through here
// each frame.
inline int CurveFrames::searchFrame(float time) const {
    const int last = frameCount() - 1;
    if (time >= times_[last]) {
        return last; // a held pose, or the end of a loop
    }
    const auto end = times_.begin() + last + 1;
    const auto after = std::upper_bound(times_.begin(), end, time);
    return after == times_.begin() ? 0 : static_cast<int>(after - times_.begin()) - 1;
}

// Called only strictly inside the polyline's time span, whose times never decrease: a branch-free
// binary search for the piece, then a straight line across it.
[[gnu::always_inline]] inline float CurveFrames::polylineValue(const float* polyline, float time) {
    const float* times = polyline;
    const float* values = polyline + kKnots;
    int k = 0;
    k = times[k + 5] < time ? k + 5 : k;
    k = times[k + 2] < time ? k + 2 : k;
    k = times[k + 1] < time ? k + 1 : k;
    k = times[k + 1] < time ? k + 1 : k;
    const float x0 = times[k], x1 = times[k + 1], y0 = values[k], y1 = values[k + 1];
    return x1 > x0 ? y0 + (y1 - y0) * (time - x0) / (x1 - x0) : y1;
}

[[gnu::always_inline]] inline bool CurveFrames::evaluateFirst(int count, float time, float* out) const {
    int frame = lastFrame_.load(std::memory_order_relaxed);
    if (!(times_[frame] < time && time < times_[frame + 1])) {
        frame = searchFrame(time);
        lastFrame_.store(frame, std::memory_order_relaxed);
        if (time <= times_[frame]) { // at a key, or before the first
            const float* first = &values_[static_cast<std::size_t>(frame) * valueCount_];
            std::copy(first, first + count, out);
            return !(time < times_[0]);
        }
    }
    // From here on the time lies strictly inside the frame's segment.
    const Segment segment = segments_[frame];
    const float* first = &values_[static_cast<std::size_t>(frame) * valueCount_];
    // Straight segments are the most common, so they are tested first.
    if (segment.curve == kLinear) {
        const float* second = first + valueCount_;
        const float fraction = std::min(1.0f, (time - times_[frame]) * segment.inverseLength);
#pragma GCC unroll 2
        for (int v = 0; v < count; ++v) {
            out[v] = first[v] + (second[v] - first[v]) * fraction;
        }
        return true;
    }
    if (segment.curve == kHold) {
        std::copy(first, first + count, out);
        return true;
    }
    const float* polyline = &bezier_[segment.curve];
#pragma GCC unroll 2
    for (int v = 0; v < count; ++v) {
        out[v] = polylineValue(polyline + v * kPolyline, time);
    }
    return true;
}

} // namespace skeleton
