// Helpers the screens' tests share: open a screen at once in a launched game, find and tap a node.
#pragma once

#include "Classes/Navigation.h"
#include "engine/base/Rect.h"
#include "engine/scene/Node.h"
#include "tests/game/GameDriver.h"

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
