#include "skeleton/CurveFrames.h"

#include <algorithm>

namespace skeleton {

void CurveFrames::addFrame(float time, const float* values) {
    if (!times_.empty()) {
        const float length = time - times_.back();
        inverseLengths_.back() = length > 0 ? 1 / length : 0;
    }
    times_.push_back(time);
    inverseLengths_.push_back(0);
    values_.insert(values_.end(), values, values + valueCount_);
    curves_.push_back(kLinear);
}

void CurveFrames::setStepped(int frame) { curves_[frame] = kStepped; }

void CurveFrames::setBezier(int frame, int valueIndex, float cx1, float cy1, float cx2, float cy2) {
    if (frame + 1 >= frameCount()) {
        return; // the last key's curve never applies
    }
    if (curves_[frame] < 0) {
        curves_[frame] = static_cast<int>(bezier_.size());
        bezier_.resize(bezier_.size() + static_cast<std::size_t>(valueCount_) * kSamples * 2);
        // Values without handles of their own stay straight lines.
        for (int v = 0; v < valueCount_; ++v) {
            for (int k = 1; k <= kSamples; ++k) {
                const float s = static_cast<float>(k) / (kSamples + 1);
                float* sample = &bezier_[curves_[frame] + (v * kSamples + k - 1) * 2];
                sample[0] = times_[frame] + (times_[frame + 1] - times_[frame]) * s;
                sample[1] = value(frame, v) + (value(frame + 1, v) - value(frame, v)) * s;
            }
        }
    }
    const float t1 = times_[frame], v1 = value(frame, valueIndex);
    const float t2 = times_[frame + 1], v2 = value(frame + 1, valueIndex);
    float* samples = &bezier_[curves_[frame] + valueIndex * kSamples * 2];
    for (int k = 1; k <= kSamples; ++k) {
        const float s = static_cast<float>(k) / (kSamples + 1), r = 1 - s;
        const float w0 = r * r * r, w1 = 3 * r * r * s, w2 = 3 * r * s * s, w3 = s * s * s;
        samples[(k - 1) * 2] = w0 * t1 + w1 * cx1 + w2 * cx2 + w3 * t2;
        samples[(k - 1) * 2 + 1] = w0 * v1 + w1 * cy1 + w2 * cy2 + w3 * v2;
    }
}

// Between the flattening's samples (with the keys as the ends), linearly.
float CurveFrames::bezierValue(int frame, int value, float time) const {
    const float* samples = &bezier_[curves_[frame] + value * kSamples * 2];
    // Skip half the samples at once when the query lies past the middle one.
    int k = 0;
    float prevX = times_[frame], prevY = this->value(frame, value);
    if (samples[(kSamples / 2) * 2] < time) {
        k = kSamples / 2 + 1;
        prevX = samples[(kSamples / 2) * 2];
        prevY = samples[(kSamples / 2) * 2 + 1];
    }
    for (; k <= kSamples; ++k) {
        const float x = k < kSamples ? samples[k * 2] : times_[frame + 1];
        const float y = k < kSamples ? samples[k * 2 + 1] : this->value(frame + 1, value);
        if (x >= time) {
            return x > prevX ? prevY + (y - prevY) * (time - prevX) / (x - prevX) : y;
        }
        prevX = x;
        prevY = y;
    }
    return this->value(frame + 1, value);
}

} // namespace skeleton
