/*
 * Blends sampled colour keys into a slot's light and dark tint. Each apply evaluates the curves
 * into one array, clamps the values to 0..1 and mixes them channel by channel, with channelOf
 * mapping a channel to the tint component it lives in. A slot whose bone is inactive is left
 * untouched.
 */
#include "skeleton/SlotColorTimeline.h"

#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {
float& channelOf(engine::Color4F& color, engine::Color4F& dark, ColorChannel channel) {
    switch (channel) {
    case ColorChannel::R: return color.r;
    case ColorChannel::G: return color.g;
    case ColorChannel::B: return color.b;
    case ColorChannel::A: return color.a;
    case ColorChannel::DarkR: return dark.r;
    case ColorChannel::DarkG: return dark.g;
    case ColorChannel::DarkB: break;
    }
    return dark.b;
}

// NaN (from nonsense curves) counts as 0.
float clampUnit(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }
} // namespace

SlotColorTimeline::SlotColorTimeline(int slot, std::vector<ColorChannel> channels, CurveFrames frames)
    : Timeline({makePropertyId(Property::SlotColor, slot)}, false), slot_(slot), channels_(std::move(channels)), frames_(std::move(frames)) {}

float SlotColorTimeline::duration() const { return frames_.time(frames_.frameCount() - 1); }

void SlotColorTimeline::apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const {
    Slot& slot = skeleton.slot(slot_);
    if (!skeleton.bone(slot.data->bone).isActive()) {
        return;
    }
    // Left unset, because it is read only after evaluate has returned true.
    float keys[kMaxChannels];
    // Light RGBA alone is the common case: its values unroll and land without a channel look-up.
    const bool rgba = channels_.size() == 4 && channels_[3] == ColorChannel::A;
    if (!(rgba ? frames_.evaluate<4>(time, keys) : frames_.evaluate(time, keys))) {
        // With no value for this time, Setup restores both tints whole, even channels not keyed
        // here.
        if (blend == MixBlend::Setup) {
            slot.color = slot.data->color;
            slot.darkColor = slot.data->darkColor;
        }
        return;
    }
    // Relies on four channels ending in A being R, G, B, A in that order.
    if (rgba && alpha >= 1) {
        slot.color = {clampUnit(keys[0]), clampUnit(keys[1]), clampUnit(keys[2]), clampUnit(keys[3])};
        return;
    }
    // Copies, since channelOf needs mutable references and the setup data is const.
    engine::Color4F setupColor = slot.data->color;
    engine::Color4F setupDark = slot.data->darkColor;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const float target = clampUnit(keys[i]);
        float& current = channelOf(slot.color, slot.darkColor, channels_[i]);
        // Setup ignores the current tint: from setup 1 to target 0.5 at alpha 0.5 gives 0.75
        // however often it runs.
        const float from = blend == MixBlend::Setup ? channelOf(setupColor, setupDark, channels_[i]) : current;
        current = alpha >= 1 ? target : from + (target - from) * alpha;
    }
}

} // namespace skeleton
