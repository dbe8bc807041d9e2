/*
 * Places pictures and skeletons on a screen and answers whether a point hits a node. Loading comes
 * first in both add functions, so a failed load returns before the parent is touched. Positions
 * and scales are used as given; callers scale design values beforehand with the two design
 * helpers.
 */
#include "Classes/SceneNodes.h"

#include "Classes/DesignScale.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonAnimation.h"

engine::Vec2 SceneNodes::designPoint(float x, float y) {
    // Each axis has its own factor: with scales 2 and 1.5, the point (100, 40) becomes (200, 60).
    return {x * designScaleX(), y * designScaleY()};
}

engine::Vec2 SceneNodes::designScale() {
    return {designScaleX(), designScaleY()};
}

engine::Sprite* SceneNodes::addSprite(engine::Node* parent, const std::string& file, engine::Vec2 position,
                                      engine::Vec2 scale, int zOrder) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) {
        return nullptr;
    }
    sprite->setName(file);
    sprite->setPosition(position);
    sprite->setScale(scale.x, scale.y);
    // From here the parent holds the sprite; the returned pointer is for the caller's use while
    // the node stays in the tree.
    parent->addChild(sprite, zOrder);
    return sprite;
}

skeleton::SkeletonAnimation* SceneNodes::addSkeleton(engine::Node* parent, const std::string& jsonFile,
                                                     const std::string& atlasFile, engine::Vec2 position,
                                                     engine::Vec2 scale, int zOrder,
                                                     const std::string& firstAnimation) {
    auto* character = skeleton::SkeletonAnimation::createWithJsonFile(jsonFile, atlasFile, 1);
    if (character == nullptr) {
        return nullptr;
    }
    character->setName(jsonFile);
    character->setToSetupPose();
    character->setTimeScale(1);
    character->setDebugBonesEnabled(false);
    character->setAnimation(0, firstAnimation, false);
    character->setScale(scale.x, scale.y);
    character->setPosition(position);
    parent->addChild(character, zOrder);
    return character;
}

bool SceneNodes::contains(const engine::Node* node, engine::Vec2 point) {
    // Visibility plays no part, so a hidden node can still be hit. The point has to be in the
    // space of the node's parent.
    return node != nullptr && node->getBoundingBox().containsPoint(point);
}

void SceneNodes::run(engine::Node* node, engine::Action* action) {
    if (node != nullptr && action != nullptr) {
        node->runAction(action);
    }
}
