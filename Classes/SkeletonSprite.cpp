#include "Classes/SkeletonSprite.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "skeleton/Bone.h"
#include "skeleton/SkeletonAnimation.h"

SkeletonSprite* SkeletonSprite::create(const std::string& imageFile, skeleton::SkeletonAnimation* skeletonNode) {
    auto* sprite = engine::createAutoreleased<SkeletonSprite>(imageFile, skeletonNode);
    if (sprite != nullptr) {
        skeletonNode->addChild(sprite);
    }
    return sprite;
}

bool SkeletonSprite::init(const std::string& imageFile, skeleton::SkeletonAnimation* skeletonNode) {
    if (skeletonNode == nullptr) {
        engine::log("SkeletonSprite: no skeleton for '%s'", imageFile.c_str());
        return false;
    }
    engine::Texture* texture = engine::TextureCache::getInstance().addImage(imageFile);
    if (texture == nullptr) {
        return false; // the loader logged the file
    }
    if (!engine::Sprite::init(texture, engine::Rect{engine::Vec2{0, 0}, texture->getContentSize()})) {
        return false;
    }
    skeleton = skeletonNode;
    scheduleUpdate();
    return true;
}

void SkeletonSprite::AttachBone(const std::string& name, float x, float y) {
    bone = skeleton->findBone(name);
    if (bone == nullptr) {
        engine::log("Argument must be non-NULL, Can not find Bone");
    } else {
        last_look = lookOf(*bone);
    }
    bone_name = name;
    SetOffsetPosition(x, y);
}

void SkeletonSprite::SetOffsetPosition(float x, float y) {
    offset_x = x;
    offset_y = y;
}

SkeletonSprite::BoneLook SkeletonSprite::lookOf(const skeleton::Bone& bone) {
    return {bone.getWorldX(), bone.getWorldY(), bone.getWorldScaleX(), bone.getWorldScaleY(), -bone.getRotation()};
}

void SkeletonSprite::update(float dt) {
    engine::Sprite::update(dt);
    // Only while the skeleton is still the parent: its bones live as long as it does.
    if (bone == nullptr || getParent() != skeleton) {
        return;
    }
    setScale(last_look.scaleX, last_look.scaleY);
    setRotation(last_look.rotation);
    setPosition(last_look.x + offset_x, last_look.y + offset_y);
    // The skeleton is made before its sprites, so it has already posed this frame's bones: they are
    // what the sprite shows next frame.
    last_look = lookOf(*bone);
}
