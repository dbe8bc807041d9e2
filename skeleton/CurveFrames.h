// CurveFrames: the keys of one timeline (a time and N values each) and the curve of every segment,
// evaluated the way Spine exports expect: linear, stepped, or a Bézier flattened into ten straight
// pieces. Bézier handles are stored in absolute units (seconds, value units); readers of normalised
// handles convert them first.
#pragma once

#include <algorithm>
#include <vector>

namespace skeleton {

class CurveFrames {
public:
    explicit CurveFrames(int valueCount) : valueCount_(valueCount) {}

    // Keys are added in time order; all keys come before their curves are set.
    void addFrame(float time, const float* values);
    void setStepped(int frame);
    // Handles of the segment from `frame` to the next one, for one value.
    void setBezier(int frame, int valueIndex, float cx1, float cy1, float cx2, float cy2);

    // Every value at `time` into `out` (valueCount floats); at or after the last key the last
    // values, before the first key the first.
    void evaluate(float time, float* out) const;

    [[nodiscard]] int frameCount() const { return static_cast<int>(times_.size()); }
    [[nodiscard]] int valueCount() const { return valueCount_; }
    [[nodiscard]] float time(int frame) const { return times_[frame]; }
    [[nodiscard]] float value(int frame, int value) const { return values_[frame * valueCount_ + value]; }

private:
    // The segment that holds `time` (the last key with key time <= time); 0 before the first key.
    [[nodiscard]] int frameAt(float time) const;
    [[nodiscard]] float bezierValue(int frame, int value, float time) const;

    static constexpr int kLinear = -1;
    static constexpr int kStepped = -2;
    static constexpr int kSamples = 9; // interior points of the ten-piece flattening

    int valueCount_;
    std::vector<float> times_;
    std::vector<float> inverseLengths_; // per frame, 1 / (next key time - key time); 0 for none
    std::vector<float> values_;
    std::vector<int> curves_; // per frame: kLinear, kStepped, or offset of its samples in bezier_
    std::vector<float> bezier_; // per Bézier frame and value: kSamples (x, y) pairs
};

// Inline: every animated value of every bone passes through here each frame.
inline int CurveFrames::frameAt(float time) const {
    const int last = frameCount() - 1;
    if (time >= times_[last]) {
        return last; // a held pose, or the end of a loop
    }
    const auto after = std::upper_bound(times_.begin(), times_.end(), time);
    return after == times_.begin() ? 0 : static_cast<int>(after - times_.begin()) - 1;
}

inline void CurveFrames::evaluate(float time, float* out) const {
    const int frame = frameAt(time);
    const float* first = &values_[static_cast<std::size_t>(frame) * valueCount_];
    const bool last = frame + 1 >= frameCount();
    if (last || curves_[frame] == kStepped || !(times_[frame + 1] > times_[frame]) || time <= times_[frame]) {
        std::copy(first, first + valueCount_, out);
        return;
    }
    const float* second = first + valueCount_;
    if (curves_[frame] == kLinear) {
        const float fraction = std::min(1.0f, (time - times_[frame]) * inverseLengths_[frame]);
        for (int v = 0; v < valueCount_; ++v) {
            out[v] = first[v] + (second[v] - first[v]) * fraction;
        }
        return;
    }
    for (int v = 0; v < valueCount_; ++v) {
        out[v] = bezierValue(frame, v, time);
    }
}

} // namespace skeleton
