// DeformTimeline: reshapes a mesh (or a linked mesh following it) on one slot: each key holds a full
// deform array (see Attachment), and the slot's array is blended toward the interpolated key.
#pragma once

#include "skeleton/Attachment.h"
#include "skeleton/CurveFrames.h"
#include "skeleton/Timeline.h"

#include <vector>

namespace skeleton {

class DeformTimeline : public Timeline {
public:
    // `percents` holds one value per key, the key's own index, so that its curves give the key
    // index plus the fraction of the way to the next key. `keys` holds one deform array per key.
    DeformTimeline(int slot, const Attachment& attachment, CurveFrames percents, std::vector<std::vector<float>> keys);

    void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const override;
    [[nodiscard]] float duration() const override { return percents_.time(percents_.frameCount() - 1); }

private:
    // The deform array of the setup shape: the mesh's vertices, or no offsets.
    [[nodiscard]] float setupValue(std::size_t i) const;

    int slot_;
    const Attachment* attachment_;
    CurveFrames percents_;
    std::vector<std::vector<float>> keys_;
};

} // namespace skeleton
