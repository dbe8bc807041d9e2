// Fuzzes the atlas and skeleton JSON readers, then poses, animates and draws whatever loads.
// Input: atlas text, a NUL byte, skeleton JSON. Without a NUL the whole input is tried as both.
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "skeleton/AnimationState.h"
#include "skeleton/SkeletonDrawer.h"
#include "skeleton/SkeletonJsonReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
// Used when the input's atlas text does not parse, so the skeleton reader still gets an atlas to
// work with. Its region is rotated.
const char* const kFallbackAtlas = "page.png\nsize: 64, 64\nsquare\nbounds: 0, 0, 16, 16\nrotate: 90\n";

void exercise(const skeleton::SkeletonData& data, const std::shared_ptr<skeleton::SkeletonData>& shared) {
    skeleton::Skeleton skeleton(shared);
    for (const skeleton::Skin& skin : data.skins) {
        // The skins are set in turn, and the last one stays on for the frames below.
        skeleton.setSkin(skin.name());
    }
    skeleton::AnimationState state;
    for (std::size_t i = 0; i < data.animations.size() && i < 8; ++i) {
        // Queues up to eight animations on one track. Even ones loop, and every third, from the
        // first, has a negative delay.
        state.addAnimation(0, data.animations[i], i % 2 == 0, i % 3 == 0 ? -0.1f : 0.2f);
    }
    engine::DrawList list;
    skeleton::SkeletonDrawer drawer;
    // One null texture per atlas page, so drawing is exercised without any picture loaded.
    const std::vector<const engine::Texture*> pages(data.atlas->pages().size(), nullptr);
    // Twelve steps of 0.13 make about 1.56 seconds. The pose is applied before the world
    // transforms are updated, and both come before the vertices, which are computed from the posed
    // skeleton.
    for (int frame = 0; frame < 12; ++frame) {
        state.update(0.13f);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
        std::vector<float> vertices;
        for (const skeleton::Slot& slot : skeleton.slots()) {
            if (slot.attachment != nullptr) {
                skeleton::SkeletonDrawer::computeVertices(skeleton, slot, vertices);
            }
        }
        drawer.draw(skeleton, pages, {}, {}, list);
        drawer.drawBones(skeleton, {}, list);
        list.clear();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    // A static is initialised once, so the silent log sink is set on the first input only.
    static const bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    // Built with an explicit length, so NUL bytes inside the input are kept and can be searched
    // for.
    const std::string input(reinterpret_cast<const char*>(bytes), size);
    const auto split = input.find('\0');
    const std::string atlasText = split == std::string::npos ? input : input.substr(0, split);
    const std::string json = split == std::string::npos ? input : input.substr(split + 1);

    std::shared_ptr<const skeleton::Atlas> atlas = skeleton::Atlas::parse(atlasText, "fuzz.atlas");
    if (!atlas) {
        atlas = skeleton::Atlas::parse(kFallbackAtlas, "fallback.atlas");
    }
    if (auto data = skeleton::SkeletonJsonReader::read(json, atlas, 1.5f, "fuzz.json")) {
        exercise(*data, data);
    }
    return 0;
}
