// Helpers the screens' tests share: open a screen at once in a launched game, find and tap a node.
#pragma once

#include "Classes/Navigation.h"
#include "engine/base/Rect.h"
#include "engine/scene/Node.h"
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
