// SkeletonData: everything a skeleton file describes (bones, slots, skins, animations) plus the
// atlas its attachments were resolved against. Read-only once loaded, shared by all instances.
#pragma once

#include "skeleton/Animation.h"
#include "skeleton/Atlas.h"
#include "skeleton/BoneData.h"
#include "skeleton/EventData.h"
#include "skeleton/IkConstraintData.h"
#include "skeleton/PathConstraintData.h"
#include "skeleton/PhysicsConstraintData.h"
#include "skeleton/Skin.h"
#include "skeleton/SlotData.h"
#include "skeleton/TransformConstraintData.h"

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

struct SkeletonData {
    std::string version; // "3.8", "4.2", ...
    int versionMajor = 4, versionMinor = 2; // hand-made data follows the newest rules
    std::vector<BoneData> bones; // parents before children
    std::vector<SlotData> slots; // setup drawing order
    std::vector<Skin> skins;
    std::vector<IkConstraintData> ikConstraints;
    std::vector<TransformConstraintData> transformConstraints;
    std::vector<PathConstraintData> pathConstraints;
    std::vector<PhysicsConstraintData> physicsConstraints;
    float referenceScale = 100; // skeleton units that physics forces count as one (times the loader scale)
    std::vector<EventData> events; // filled before the animations, which point into it
    std::vector<Animation> animations;
    std::shared_ptr<const Atlas> atlas;

    // -1 when absent.
    [[nodiscard]] int findBone(const std::string& name) const;
    [[nodiscard]] int findSlot(const std::string& name) const;
    // Null when absent.
    [[nodiscard]] const Animation* findAnimation(const std::string& name) const;
    [[nodiscard]] const Skin* findSkin(const std::string& name) const;
    [[nodiscard]] const EventData* findEvent(const std::string& name) const;
    [[nodiscard]] const Skin* defaultSkin() const { return findSkin("default"); }
    // Runtime rules differ between editor versions in places.
    [[nodiscard]] bool isAtLeast(int major, int minor) const {
        return versionMajor != major ? versionMajor > major : versionMinor >= minor;
    }
    [[nodiscard]] bool isLegacy() const { return !isAtLeast(4, 0); }
};

} // namespace skeleton
