// Helpers the screens' tests share: open a screen at once in a launched game, find and tap a node, read
// what a sprite shows, a skeleton plays and how long the running fade lasts.
#pragma once

#include "Classes/Navigation.h"
#include "engine/base/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionScene.h"
#include "skeleton/SkeletonAnimation.h"
#include "tests/game/GameDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// The screen opened at once, without a fade; null when it cannot be made. It lives while it runs.
template <class Screen>
Screen* openScreen(GameDriver& game, SceneId id) {
    if (!Navigation::changeScene(Route{id, 0}, nullptr)) {
        return nullptr;
    }
    game.frames(1);
    return dynamic_cast<Screen*>(game.runningLayer());
}

inline engine::Vec2 centre(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

inline void tapOn(GameDriver& game, const engine::Node* node) {
    const engine::Vec2 point = centre(node);
    game.tap(point.x, point.y);
}

// A node's centre in design points of the screen, wherever its parents stand.
inline engine::Vec2 onScreen(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(centre(node));
}

// A tap at the centre of a node, wherever its parents stand on the screen.
inline void touchNode(GameDriver& game, const engine::Node* node) {
    const engine::Vec2 point = onScreen(node);
    game.tap(point.x, point.y);
}

// The file name of the picture the sprite shows.
inline std::string pictureOf(const engine::Sprite* sprite) {
    return std::filesystem::path(sprite->getTexture()->getPath()).filename().string();
}

// The animation on track 0; empty when none plays or there is no skeleton.
inline std::string animationOf(const skeleton::SkeletonAnimation* skeleton) {
    const skeleton::TrackEntry* entry = skeleton != nullptr ? skeleton->getCurrent(0) : nullptr;
    return entry != nullptr ? entry->animation->name() : "";
}

// How long the fade now running lasts; 0 when no fade runs.
inline float runningFade() {
    const auto* fade = dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance().getRunningScene());
    return fade != nullptr ? fade->getDuration() : 0;
}

// The folder named by SNUGGLE_REVIEW_SHOTS, where tests keep pictures of what they played for a person
// to look at (made when missing); empty when unset.
inline std::string reviewFolder() {
    const char* folder = std::getenv("SNUGGLE_REVIEW_SHOTS");
    if (folder == nullptr || *folder == '\0') {
        return {};
    }
    std::filesystem::create_directories(folder);
    return std::string(folder) + "/";
}

// With a review folder set, the running scene as the screen shows it now, as `name`.png there.
inline void keepReviewPicture(const GameDriver& game, const std::string& name) {
    if (const std::string folder = reviewFolder(); !folder.empty()) {
        EXPECT_TRUE(game.saveFrame(folder + name + ".png")) << name;
    }
}

// A row of a screen's layout table: the node's name (the file it shows), position, scales and z-order.
struct PlacedNode {
    const char* name;
    float x, y, scaleX, scaleY;
    int z;
};

// The first children of `parent` stand in the table's order, each where its row puts it.
template <std::size_t N> void expectPlacedInOrder(const engine::Node* parent, const PlacedNode (&table)[N]) {
    const auto& children = parent->getChildren();
    ASSERT_GE(children.size(), N);
    for (std::size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(table[i].name);
        const engine::Node* node = children[i];
        EXPECT_EQ(node->getName(), table[i].name);
        EXPECT_EQ(node->getPosition(), (engine::Vec2{table[i].x, table[i].y}));
        EXPECT_FLOAT_EQ(node->getScaleX(), table[i].scaleX);
        EXPECT_FLOAT_EQ(node->getScaleY(), table[i].scaleY);
        EXPECT_EQ(node->getLocalZOrder(), table[i].z);
    }
}
