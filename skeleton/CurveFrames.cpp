/*
 * Builds the key, segment and curve tables that the header's inline evaluation reads. Keys come
 * first, in time order, because addFrame sets the curve of the segment before it and setBezier
 * needs both end keys. Once a key is added, times_ holds one entry more than segments_, an
 * infinity that closes the last segment.
 */
#include "skeleton/CurveFrames.h"

#include <algorithm>
#include <limits>

namespace skeleton {

CurveFrames::CurveFrames(CurveFrames&& other) noexcept
    : valueCount_(other.valueCount_), times_(std::move(other.times_)), segments_(std::move(other.segments_)),
      values_(std::move(other.values_)), bezier_(std::move(other.bezier_)) {
    other.segments_.clear();
    other.times_.clear();
}

void CurveFrames::addFrame(float time, const float* values) {
    if (!segments_.empty()) {
        Segment& previous = segments_.back();
        const float length = time - times_[segments_.size() - 1];
        // A segment of no length (or of nonsense times) is never interpolated.
        previous.curve = length > 0 ? kLinear : kHold;
        previous.inverseLength = length > 0 ? 1 / length : 0;
        times_.back() = time;
    } else {
        times_.push_back(time);
    }
    times_.push_back(std::numeric_limits<float>::infinity());
    segments_.push_back({});
    values_.insert(values_.end(), values, values + valueCount_);
}

void CurveFrames::setStepped(int frame) {
    segments_[frame].curve = kHold;
    segments_[frame].inverseLength = 0;
}

void CurveFrames::setBezier(int frame, int valueIndex, float cx1, float cy1, float cx2, float cy2) {
    if (frame + 1 >= frameCount() || !(times_[frame + 1] > times_[frame])) {
        return; // the last key's curve, or a segment of no length, never applies
    }
    const float t1 = times_[frame], t2 = times_[frame + 1];
    Segment& segment = segments_[frame];
    // The first handles set on a segment reserve polylines for all its values: with two values
    // that is 44 floats, the second value starting 22 in. Later calls overwrite only their own
    // polyline.
    if (segment.curve < 0) {
        segment.curve = static_cast<int>(bezier_.size());
        bezier_.resize(bezier_.size() + static_cast<std::size_t>(valueCount_) * kPolyline);
        // Values without handles of their own stay straight lines.
        for (int v = 0; v < valueCount_; ++v) {
            float* times = &bezier_[segment.curve + v * kPolyline];
            float* values = times + kKnots;
            const float v1 = value(frame, v), v2 = value(frame + 1, v);
            for (int k = 0; k < kKnots; ++k) {
                const float s = static_cast<float>(k) / (kKnots - 1);
                // The ends are copied, not computed, so rounding cannot move them off the keys.
                const bool end = k == 0 || k + 1 == kKnots;
                times[k] = end ? (k == 0 ? t1 : t2) : t1 + (t2 - t1) * s;
                values[k] = end ? (k == 0 ? v1 : v2) : v1 + (v2 - v1) * s;
            }
        }
    }
    const float v1 = value(frame, valueIndex), v2 = value(frame + 1, valueIndex);
    float* times = &bezier_[segment.curve + valueIndex * kPolyline];
    float* values = times + kKnots;
    times[0] = t1;
    values[0] = v1;
    for (int k = 1; k + 1 < kKnots; ++k) {
        const float s = static_cast<float>(k) / (kKnots - 1), r = 1 - s;
        // Cubic Bézier weights; halfway, at k = 5, they are 0.125, 0.375, 0.375 and 0.125.
        const float w0 = r * r * r, w1 = 3 * r * r * s, w2 = 3 * r * s * s, w3 = s * s * s;
        const float x = w0 * t1 + w1 * cx1 + w2 * cx2 + w3 * t2;
        // Handles that would run time backwards (or are not numbers) hold it instead, so the
        // evaluation's search always finds one piece.
        times[k] = x > times[k - 1] ? x : times[k - 1];
        values[k] = w0 * v1 + w1 * cy1 + w2 * cy2 + w3 * v2;
    }
    // Handles reaching past t2 would leave the last knot earlier than the one before it, so it is
    // raised to keep the times in order.
    times[kKnots - 1] = std::max(t2, times[kKnots - 2]);
    values[kKnots - 1] = v2;
}

} // namespace skeleton
