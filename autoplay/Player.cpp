/*
 * Turns a step's requests into driver input and waits that run the game frame by frame. Named
 * actions search the visible nodes afresh, take the centre of the match in world space and send
 * the input there. A trace listener collects entries for the current step, and the waits and the
 * step runner search that list. Failed actions and waits record a reason instead of throwing, and
 * beginStep() must clear both entries and reason before the next step.
 */
#include "autoplay/Player.h"

#include "Classes/SceneLayer.h"
#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFrame = 1.0 / 60;

// Depth first, each parent before its children. A hidden node drops its whole subtree, while a
// visible node without area is left out but its children are still searched. The starting node
// itself is not listed.
void collectVisible(const engine::Node& node, std::vector<const engine::Node*>& found) {
    for (const engine::Node* child : node.getChildren()) {
        if (!child->isVisible()) {
            continue;
        }
        if (child->getBoundingBox().hasArea()) {
            found.push_back(child);
        }
        collectVisible(*child, found);
    }
}

} // namespace

Player::Player(GameDriver& game, ShotSink shots) : game_(game), shots_(std::move(shots)) {
    // The listener holds `this`, so the destructor has to remove it.
    listener_ = game_.addTraceListener([this](const TraceEntry& entry) { stepEntries_.push_back(entry); });
}

Player::~Player() {
    game_.removeListener(listener_);
}

void Player::launch() {
    if (!game_.launch()) {
        fail("the game did not launch");
    }
}

bool Player::tapNode(const std::string& name) {
    const auto at = centreOf(name);
    if (!at) {
        fail("no visible node named " + name + " in " + scene());
        return false;
    }
    tap(*at);
    return true;
}

void Player::tap(engine::Vec2 point) {
    game_.tap(point.x, point.y);
}
void Player::press(engine::Vec2 point) {
    game_.press(point.x, point.y);
}
void Player::move(engine::Vec2 point) {
    game_.move(point.x, point.y);
}
void Player::release(engine::Vec2 point) {
    game_.release(point.x, point.y);
}

void Player::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    press(from);
    // The default 0.3 s gives 18 steps. At least one step is kept, so a drag of zero seconds still
    // moves before its release.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    for (int i = 1; i <= steps; ++i) {
        game_.frames(1);
        // Reaches exactly 1 on the last step, so the final move is already at `to` when the
        // release comes.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    release(to);
}

bool Player::dragNode(const std::string& name, engine::Vec2 to, double seconds) {
    const auto from = centreOf(name);
    if (!from) {
        fail("no visible node named " + name + " to drag in " + scene());
        return false;
    }
    drag(*from, to, seconds);
    return true;
}

void Player::backKey() {
    game_.backKey();
}

void Player::wait(double seconds) {
    game_.advance(seconds);
}

bool Player::waitUntil(const std::function<bool()>& done, double timeout) {
    const double end = game_.time() + timeout;
    // Tested before any frame runs and again after the last one, so a condition that already holds
    // passes even with a timeout of 0.
    while (!done()) {
        if (game_.time() >= end) {
            return false;
        }
        game_.frames(1);
    }
    return true;
}

bool Player::waitForScene(const std::string& className, double timeout) {
    if (waitUntil([&] { return scene() == className; }, timeout)) {
        return true;
    }
    fail("the scene " + className + " did not come (still " + scene() + ")");
    return false;
}

bool Player::waitForTrace(TraceKind kind, const std::string& text, double timeout) {
    // Entries already recorded in this step do not count, unlike in sawSinceStepBegan(). With 5
    // entries so far, the search starts at index 5.
    const std::size_t first = stepEntries_.size();
    if (waitUntil([&] { return seenFrom(first, kind, text); }, timeout)) {
        return true;
    }
    fail("no trace entry \"" + text + "\"");
    return false;
}

bool Player::waitForNode(const std::string& name, double timeout) {
    if (waitUntil([&] { return findNode(name) != nullptr; }, timeout)) {
        return true;
    }
    fail("no visible node named " + name + " in " + scene());
    return false;
}

void Player::shot(const std::string& caption) {
    if (shots_) {
        shots_(caption);
    }
}

std::vector<const engine::Node*> Player::visibleNodes() const {
    std::vector<const engine::Node*> found;
    // With no running layer, or a hidden one, the list is empty and lookups by name find nothing.
    if (const SceneLayer* layer = game_.runningLayer(); layer != nullptr && layer->isVisible()) {
        collectVisible(*layer, found);
    }
    return found;
}

// When several visible nodes share a name, the first in tree order wins.
const engine::Node* Player::findNode(const std::string& name) const {
    for (const engine::Node* node : visibleNodes()) {
        if (node->getName() == name) {
            return node;
        }
    }
    return nullptr;
}

std::optional<engine::Vec2> Player::centreOf(const std::string& name) const {
    const engine::Node* node = findNode(name);
    if (node == nullptr) {
        return std::nullopt;
    }
    return worldCentre(*node);
}

engine::Vec2 Player::worldCentre(const engine::Node& node) {
    const engine::Rect box = node.getBoundingBox();
    const engine::Node* parent = node.getParent();
    const engine::Vec2 middle{box.getMidX(), box.getMidY()};
    // The bounding box is in the parent's space, so the parent converts it, not the node. Without
    // a parent the box is taken as world space already.
    return parent != nullptr ? parent->convertToWorldSpace(middle) : middle;
}

void Player::fail(const std::string& why) {
    // Keeps the first reason, since later failures in a step often only follow from it.
    if (!failure_) {
        failure_ = why;
    }
}

void Player::beginStep() {
    stepEntries_.clear();
    failure_.reset();
}

bool Player::seenFrom(std::size_t first, TraceKind kind, const std::string& text) const {
    // The clamp keeps the start within the list if it was cleared after `first` was taken.
    return std::any_of(stepEntries_.begin() + static_cast<std::ptrdiff_t>(std::min(first, stepEntries_.size())),
                       stepEntries_.end(),
                       [&](const TraceEntry& entry) { return entry.kind == kind && entry.text == text; });
}

bool Player::sawSinceStepBegan(TraceKind kind, const std::string& text) const {
    return seenFrom(0, kind, text);
}
