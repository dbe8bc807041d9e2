/*
 * Finds bones, slots, animations, skins and events by exact name with a linear scan, so the first
 * of several equal names wins.
 */
#include "skeleton/SkeletonData.h"

#include <algorithm>

namespace skeleton {

namespace {
// Needs items with a `name` data member; animations and skins offer name() as a method, so their
// lookups have loops of their own.
template <class T>
int indexByName(const std::vector<T>& items, const std::string& name) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}
} // namespace

int SkeletonData::findBone(const std::string& name) const { return indexByName(bones, name); }
int SkeletonData::findSlot(const std::string& name) const { return indexByName(slots, name); }

const Animation* SkeletonData::findAnimation(const std::string& name) const {
    for (const Animation& animation : animations) {
        if (animation.name() == name) {
            return &animation;
        }
    }
    return nullptr;
}

const Skin* SkeletonData::findSkin(const std::string& name) const {
    for (const Skin& skin : skins) {
        if (skin.name() == name) {
            return &skin;
        }
    }
    return nullptr;
}

const EventData* SkeletonData::findEvent(const std::string& name) const {
    const int index = indexByName(events, name);
    // The pointer leads into the events vector and is invalidated when that vector reallocates.
    return index < 0 ? nullptr : &events[index];
}

} // namespace skeleton
