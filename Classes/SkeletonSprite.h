// SkeletonSprite: a picture that sticks to one named bone of a skeleton node and follows it every
// frame: the bone's world position plus an offset, its world scale, and its own rotation negated (the
// skeleton counts angles the other way from nodes). The sprite is a child of that skeleton node, so
// the bone's values are already in the sprite's parent space. It follows one frame behind: each frame
// it takes the bone as the skeleton had posed it in the frame before (at attaching, the bone as it
// stands then). A bone that is not found is logged once and nothing is followed: the sprite stays
// where and how it was placed.
#pragma once

#include "engine/scene/Sprite.h"

#include <string>

namespace skeleton {
class Bone;
class SkeletonAnimation;
} // namespace skeleton

class SkeletonSprite : public engine::Sprite {
public:
    // Added to `skeletonNode` as its child. Null (logged) when the picture cannot be loaded or there
    // is no skeleton node.
    static SkeletonSprite* create(const std::string& imageFile, skeleton::SkeletonAnimation* skeletonNode);
    using engine::Sprite::init;
    bool init(const std::string& imageFile, skeleton::SkeletonAnimation* skeletonNode);

    void AttachBone(const std::string& name, float x, float y);
    void SetOffsetPosition(float x, float y);

    [[nodiscard]] skeleton::SkeletonAnimation* getSkeletonNode() const { return skeleton; }
    [[nodiscard]] const std::string& getBoneName() const { return bone_name; }
    [[nodiscard]] bool isFollowing() const { return bone != nullptr; }

    void update(float dt) override;

protected:
    SkeletonSprite() = default;
    ~SkeletonSprite() override = default;
    template <class T, class... A> friend T* engine::createAutoreleased(A&&...);

private:
    // What the sprite takes from its bone, offset aside.
    struct BoneLook {
        float x = 0;
        float y = 0;
        float scaleX = 1;
        float scaleY = 1;
        float rotation = 0; // in the sprite's sense
    };
    [[nodiscard]] static BoneLook lookOf(const skeleton::Bone& bone);

    skeleton::SkeletonAnimation* skeleton = nullptr; // the parent; not owning
    std::string bone_name;
    const skeleton::Bone* bone = nullptr; // lives as long as `skeleton`
    float offset_x = 0;
    float offset_y = 0;
    BoneLook last_look; // the bone as posed one frame ago
};
