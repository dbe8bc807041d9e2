// Player: everything a step may do, and nothing more. It plays the game as a finger and the back key
// would: taps, presses, moves, releases and drags in design points, found from the running layer's
// nodes by name (a node placed through SceneNodes is named after its file) and aimed at the centre
// of the node's bounding box in world space. It waits in game time for scenes, trace entries and
// nodes, and takes named pictures through the shot sink. It never calls into a scene.
//
// A method that cannot do what it was asked (no such node, a wait that timed out) notes the first
// failure; the step then fails with that reason, whatever its expectation says.
#pragma once

#include "autoplay/GameDriver.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class Player {
public:
    // Told the caption of each picture a step asks for.
    using ShotSink = std::function<void(const std::string& caption)>;

    explicit Player(GameDriver& game, ShotSink shots = {});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The game's launch (the first step's act).
    void launch();

    // Input, in design points (origin bottom-left).
    bool tapNode(const std::string& name);
    void tap(engine::Vec2 point);
    void press(engine::Vec2 point);
    void move(engine::Vec2 point);
    void release(engine::Vec2 point);
    // Press at `from`, a move each frame along the straight line for `seconds`, release at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);
    // From the centre of the named node to `to`; false when there is no such node.
    bool dragNode(const std::string& name, engine::Vec2 to, double seconds = 0.3);
    void backKey();

    // Game time.
    void wait(double seconds);
    // The scene `className` is running (already, or within `timeout`).
    bool waitForScene(const std::string& className, double timeout);
    // An entry of that kind and text recorded from this call on, within `timeout`.
    bool waitForTrace(TraceKind kind, const std::string& text, double timeout);
    bool waitForNode(const std::string& name, double timeout);

    void shot(const std::string& caption);

    // Reading the running layer. Visible nodes only: a node and all its parents visible, with area.
    [[nodiscard]] const engine::Node* findNode(const std::string& name) const;
    [[nodiscard]] std::vector<const engine::Node*> visibleNodes() const;
    [[nodiscard]] std::optional<engine::Vec2> centreOf(const std::string& name) const;
    // The centre of the node's bounding box in world space (design points).
    [[nodiscard]] static engine::Vec2 worldCentre(const engine::Node& node);
    [[nodiscard]] std::string scene() const { return game_.runningSceneName(); }
    [[nodiscard]] double time() const { return game_.time(); }
    [[nodiscard]] GameDriver& game() const { return game_; }

    void fail(const std::string& why);
    [[nodiscard]] const std::optional<std::string>& failure() const { return failure_; }

    // For the step runner: forget the last step's entries and failure.
    void beginStep();
    // An entry recorded since beginStep() matches.
    [[nodiscard]] bool sawSinceStepBegan(TraceKind kind, const std::string& text) const;

private:
    [[nodiscard]] bool seenFrom(std::size_t first, TraceKind kind, const std::string& text) const;
    // Frames until `done` holds or `timeout` game seconds pass.
    bool waitUntil(const std::function<bool()>& done, double timeout);

    GameDriver& game_;
    ShotSink shots_;
    int listener_ = 0;
    std::vector<TraceEntry> stepEntries_;
    std::optional<std::string> failure_;
};
