// SceneNodes: the building blocks of a screen's node table: a picture or a skeleton placed, scaled and
// added in one call, and the hit test the screens use. Each node is named after its file, so a log or
// a test can find it. A file that cannot be loaded is logged by the engine and gives null; the screen
// then goes on without that node, and every helper here accepts null.
#pragma once

#include "engine/base/Vec2.h"

#include <string>

namespace engine {
class Action;
class Node;
class Sprite;
} // namespace engine
namespace skeleton {
class SkeletonAnimation;
}

class SceneNodes {
public:
    // The design point (x · sx, y · sy).
    [[nodiscard]] static engine::Vec2 designPoint(float x, float y);
    // (sx, sy), the scale of a picture drawn to the design size.
    [[nodiscard]] static engine::Vec2 designScale();

    // `scale` holds the x and y scales.
    static engine::Sprite* addSprite(engine::Node* parent, const std::string& file, engine::Vec2 position,
                                     engine::Vec2 scale, int zOrder = 0);
    // Loaded at skeleton scale 1, in its setup pose, at time scale 1, without debug drawing, playing
    // `firstAnimation` once on track 0.
    static skeleton::SkeletonAnimation* addSkeleton(engine::Node* parent, const std::string& jsonFile,
                                                    const std::string& atlasFile, engine::Vec2 position,
                                                    engine::Vec2 scale, int zOrder,
                                                    const std::string& firstAnimation);

    // The node's bounding box (in its parent's space) holds the point; false for null.
    [[nodiscard]] static bool contains(const engine::Node* node, engine::Vec2 point);
    // Runs the action when there is a node; an action left unused is freed with the frame's pool.
    static void run(engine::Node* node, engine::Action* action);
};
