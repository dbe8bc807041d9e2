/*
 * Checks the scene graph's base node in three areas: transforms, the tree of children, and what
 * runs while a node is on stage. Transform cases come from a table and are checked both by mapped
 * points and by bounding box. Tree tests record draw order in a journal and look at tags, parents
 * and nested coordinate spaces. Lifecycle tests step the Director by whole frames and check that
 * timers and actions move on only in the running scene and stop on cleanup. Nodes come
 * autoreleased, so a test that needs one outside a parent or past its removal holds it in a RefPtr
 * or retains it.
 */
#include "engine/scene/Node.h"

#include "tests/engine/DirectorFixture.h"

#include "tests/engine/ActionTestSupport.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AffineTransform;
using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

namespace {

// Wide enough for the table's rounded values, such as 35.355 for 35.35534.
constexpr float kTolerance = 1e-3f;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

// One row of the transform table: the node's settings first, then where two opposite content
// corners and the bounding box must end up in the parent's space.
struct TransformCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    float scaleX;
    float scaleY;
    float rotation;
    Vec2 originInParent;    // where the content's (0, 0) lands
    Vec2 farCornerInParent; // where the content's (w, h) lands
    Rect boundingBox;
};

class NodeTransform : public enginetest::DirectorFixture, public ::testing::WithParamInterface<TransformCase> {};

// Content 100 × 50 throughout: translate(position) · rotate · scale · translate(-anchor × size).
TEST_P(NodeTransform, MapsContentToParentAndBoundsIt) {
    const TransformCase& c = GetParam();
    RefPtr<Node> node = Node::create();
    node->setContentSize(Size{100, 50});
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    const AffineTransform toParent = node->getNodeToParentTransform();
    // In scaledAboutAnchor, for example, the anchor takes (50, 25) off the origin, giving (-50,
    // -25), and scaling by 2 and 3 gives (-100, -75).
    expectNear(toParent.apply(Vec2{0, 0}), c.originInParent);
    expectNear(toParent.apply(Vec2{100, 50}), c.farCornerInParent);
    const Rect box = node->getBoundingBox();
    expectNear(box.origin, c.boundingBox.origin);
    EXPECT_NEAR(box.size.width, c.boundingBox.size.width, kTolerance);
    EXPECT_NEAR(box.size.height, c.boundingBox.size.height, kTolerance);
    // Compared apart from the sizes because a tiny leftover width would pass the tolerance above
    // and still count as an area.
    EXPECT_EQ(box.hasArea(), c.boundingBox.hasArea());
    // Parent-to-node undoes node-to-parent wherever the map is invertible.
    if (c.scaleX != 0 && c.scaleY != 0) {
        expectNear(node->getParentToNodeTransform().apply(c.farCornerInParent), Vec2{100, 50});
    }
}

// The lambda makes each row's name part of the test's name, so names must be unique and made of
// letters and digits. In zeroScaleXRotated the content collapses to a diagonal line from (0, 0) to
// (35.355, 35.355), since 50 * sin 45° = 35.355. Its box is still expected to have width 0, not
// the line's horizontal span, so that hasArea is false.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransform,
    ::testing::Values(
        TransformCase{"identity", {0, 0}, {0, 0}, 1, 1, 0, {0, 0}, {100, 50}, {0, 0, 100, 50}},
        TransformCase{"translated", {10, 20}, {0, 0}, 1, 1, 0, {10, 20}, {110, 70}, {10, 20, 100, 50}},
        TransformCase{"centredAnchor", {10, 20}, {0.5f, 0.5f}, 1, 1, 0, {-40, -5}, {60, 45}, {-40, -5, 100, 50}},
        TransformCase{"scaledAboutAnchor", {0, 0}, {0.5f, 0.5f}, 2, 3, 0, {-100, -75}, {100, 75}, {-100, -75, 200, 150}},
        // Rotation is clockwise: content +x turns to parent -y.
        TransformCase{"quarterTurnClockwise", {0, 0}, {0, 0}, 1, 1, 90, {0, 0}, {50, -100}, {0, -100, 50, 100}},
        // A negative scale mirrors: the far corner lands on the other side; the box stays positive.
        TransformCase{"mirroredX", {0, 0}, {0, 0}, -1, 1, 0, {0, 0}, {-100, 50}, {-100, 0, 100, 50}},
        TransformCase{"mirroredAboutCentre", {200, 0}, {0.5f, 0}, -1, 1, 0, {250, 0}, {150, 50}, {150, 0, 100, 50}},
        // Scale 0 leaves no area, even when rotated, so nothing can hit the node.
        TransformCase{"zeroScale", {10, 10}, {0.5f, 0.5f}, 0, 0, 0, {10, 10}, {10, 10}, {10, 10, 0, 0}},
        TransformCase{"zeroScaleXRotated", {0, 0}, {0, 0}, 0, 1, 45, {0, 0}, {35.355f, 35.355f}, {0, 0, 0, 35.355f}}),
    [](const auto& info) { return std::string(info.param.name); });

// Records its draws and lifecycle calls into a shared journal.
class Probe : public Node {
public:
    // The arguments are passed on to init, so the two parameter lists have to match.
    static Probe* create(std::vector<std::string>* journal, std::string name) {
        return engine::createAutoreleased<Probe>(journal, std::move(name));
    }
    bool init(std::vector<std::string>* journal, std::string name) {
        // The journal is borrowed, not copied, so it must outlive the probe; the test declares it
        // before the root for that reason.
        journal_ = journal;
        setName(std::move(name));
        return Node::init();
    }
    // Adds nothing to the draw list: the order of the calls is the whole result.
    void draw(engine::DrawList&, const AffineTransform&) override { journal_->push_back(getName()); }

private:
    std::vector<std::string>* journal_ = nullptr;
};

using NodeTree = enginetest::DirectorFixture;

// Clears the journal first, so the names returned come from this one visit. The draw list is
// needed for the call and then thrown away.
std::vector<std::string> drawOrder(Node& root, std::vector<std::string>& journal) {
    journal.clear();
    engine::DrawList list;
    root.visit(list, AffineTransform::identity());
    return journal;
}

TEST_F(NodeTree, DrawsByZOrderThenArrivalAndReorderIsStable) {
    std::vector<std::string> journal;
    RefPtr<Probe> root = Probe::create(&journal, "root");
    for (auto [name, z] : std::vector<std::pair<const char*, int>>{{"a", 0}, {"b", -1}, {"c", 0}, {"d", 1}, {"e", -1}}) {
        root->addChild(Probe::create(&journal, name), z);
    }
    // Negative z draws before the parent itself, the rest after.
    EXPECT_EQ(drawOrder(*root, journal), (std::vector<std::string>{"b", "e", "root", "a", "c", "d"}));
    // A second visit must give the same order, so sorting the children again may not shuffle
    // equals.
    EXPECT_EQ(drawOrder(*root, journal), (std::vector<std::string>{"b", "e", "root", "a", "c", "d"}));
    // A re-ordered child comes last among its new equals; the others keep their order.
    root->reorderChild(root->getChildByName("a"), 0);
    // The z order of "a" was 0 already, yet asking for it again moves it behind "c": a reorder
    // counts as a new arrival.
    EXPECT_EQ(drawOrder(*root, journal), (std::vector<std::string>{"b", "e", "root", "c", "a", "d"}));
    root->getChildByName("d")->setLocalZOrder(-1);
    // "d" joins the children at -1 after "b" and "e", and so moves from last to just before the
    // parent.
    EXPECT_EQ(drawOrder(*root, journal), (std::vector<std::string>{"b", "e", "d", "root", "c", "a"}));
    // Invisible nodes draw nothing, children included.
    root->setVisible(false);
    EXPECT_TRUE(drawOrder(*root, journal).empty());
}

TEST_F(NodeTree, UntaggedNodesAreNeverFoundByTag) {
    RefPtr<Node> root = Node::create();
    Node* untagged = Node::create();
    Node* zero = Node::create();
    root->addChild(untagged);
    root->addChild(zero, 0, 0);
    root->addChild(Node::create(), 0, 2);
    EXPECT_EQ(untagged->getTag(), Node::kInvalidTag);
    EXPECT_EQ(Node::kInvalidTag, -1);
    // The first child does carry the tag -1, yet a search for that value must not return it.
    EXPECT_EQ(root->getChildByTag(Node::kInvalidTag), nullptr);
    EXPECT_EQ(root->getChildByTag(0), zero);
    EXPECT_EQ(root->getChildByTag(1), nullptr);
    // Likewise removes nothing, although a child has this tag; otherwise an unset tag would delete
    // unrelated nodes.
    root->removeChildByTag(Node::kInvalidTag);
    EXPECT_EQ(root->getChildrenCount(), 3u);
    root->removeChildByTag(0);
    EXPECT_EQ(root->getChildrenCount(), 2u);
    EXPECT_EQ(root->getChildByTag(0), nullptr);
}

TEST_F(NodeTree, ChildSpacesComposeThroughTheParents) {
    RefPtr<Node> parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(10, 0);
    child->setRotation(90);
    parent->addChild(child);
    // The clockwise quarter turn takes (5, 0) to (0, -5), the child's position makes it (10, -5),
    // the parent's scale (20, -10) and the parent's position (120, 90).
    expectNear(child->convertToWorldSpace(Vec2{5, 0}), Vec2{120, 90});
    expectNear(child->convertToNodeSpace(Vec2{120, 90}), Vec2{5, 0});
}

TEST_F(NodeTree, RefusesSelfNullAndSecondParents) {
    RefPtr<Node> a = Node::create();
    RefPtr<Node> b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // The child already belongs to the first node, so this is refused and does not move it. It has
    // to be removed from its old parent first.
    b->addChild(child);
    // Adding a node to itself would make a loop in the tree; this call and the null one below
    // leave the count at 1.
    a->addChild(a.get());
    a->addChild(nullptr);
    EXPECT_EQ(child->getParent(), a.get());
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

using NodeLifecycle = enginetest::DirectorFixture;

TEST_F(NodeLifecycle, CallbacksRunOnlyWhileInTheRunningSceneAndEndWithTheNode) {
    engine::Scene* scene = engine::Scene::create();
    director().runWithScene(scene);
    RefPtr<Node> node = Node::create();
    int fired = 0;
    // Scheduled before the node has a parent, so the timer exists but must wait. At 60 frames a
    // second the interval of 0.5 is 30 frames.
    node->schedule([&fired](float) { ++fired; }, 0.5f, "tick");
    frames(60);
    EXPECT_EQ(fired, 0); // not in the scene yet
    scene->addChild(node.get());
    frames(30);
    EXPECT_EQ(fired, 1); // counts from entering
    // Passing false takes the node off stage but keeps its timers, which go on when it is added
    // again. The RefPtr keeps the node alive in between.
    node->removeFromParentAndCleanup(false);
    frames(60);
    EXPECT_EQ(fired, 1); // paused off-stage
    EXPECT_TRUE(node->isScheduled("tick"));
    scene->addChild(node.get());
    frames(30);
    EXPECT_EQ(fired, 2);
    node->removeFromParent(); // with cleanup: gone for good
    EXPECT_FALSE(node->isScheduled("tick"));
    scene->addChild(node.get());
    // The node is back in the scene, but cleanup dropped the timer, so two intervals pass with no
    // call.
    frames(60);
    EXPECT_EQ(fired, 2);
}

// tick and other have the same signature, so a key made from the node alone, or from the function
// alone, would mix up their timers.
class Ticker : public Node {
public:
    static Ticker* create() { return engine::createAutoreleased<Ticker>(); }
    void tick(float) { ++ticks; }
    void other(float) { ++others; }
    void update(float) override { ++updates; }
    int ticks = 0;
    int others = 0;
    int updates = 0;
};

TEST_F(NodeLifecycle, MemberCallbacksAreKeyedByNodeAndFunction) {
    engine::Scene* scene = engine::Scene::create();
    director().runWithScene(scene);
    Ticker* first = Ticker::create();
    Ticker* second = Ticker::create();
    scene->addChild(first);
    scene->addChild(second);
    first->scheduleOnce(&Ticker::tick, 0.5f);
    first->scheduleOnce(&Ticker::other, 0.5f);
    second->scheduleOnce(&Ticker::tick, 0.5f);
    frames(15);
    // Asked for again at frame 15 of 30. The count of 1 below shows that the request adds no
    // second call.
    first->scheduleOnce(&Ticker::tick, 0.5f); // pending: absorbed
    EXPECT_TRUE(first->isScheduled(&Ticker::tick));
    // Starts after the first 15 frames, so the count below is exactly the 60 that follow.
    first->scheduleUpdate();
    frames(60);
    EXPECT_EQ(first->ticks, 1);
    EXPECT_EQ(first->others, 1);
    EXPECT_EQ(second->ticks, 1);
    EXPECT_EQ(first->updates, 60);
    first->unscheduleUpdate();
    frames(5);
    EXPECT_EQ(first->updates, 60);
}

TEST_F(NodeLifecycle, ActionsRunOnlyWhileInTheRunningScene) {
    engine::Scene* scene = engine::Scene::create();
    director().runWithScene(scene);
    RefPtr<Node> node = Node::create();
    // Started off stage, the action is kept but does not move on, so the position is still (0, 0)
    // after a full second.
    node->runAction(engine::MoveBy::create(1.0f, Vec2{60, 0}));
    frames(60);
    EXPECT_EQ(node->getPosition(), (Vec2{0, 0}));
    scene->addChild(node.get());
    frames(30);
    // 60 units in one second is one a frame, so 30 frames give 30. Back on stage later, the action
    // carries on from there instead of starting over.
    expectNear(node->getPosition(), Vec2{30, 0});
    node->removeFromParentAndCleanup(false);
    frames(30);
    expectNear(node->getPosition(), Vec2{30, 0});
    scene->addChild(node.get());
    frames(30);
    expectNear(node->getPosition(), Vec2{60, 0});
}

TEST_F(NodeLifecycle, RemovingANodeOrItsSceneOrStoppingItsActionsStopsEachRunningAction) {
    using engine::testing::Probe;
    // Within this test Probe means the journaling action, not the node class of that name above.
    engine::testing::Journal journal;
    engine::Scene* scene = engine::Scene::create();
    director().runWithScene(scene);
    const RefPtr<Node> parent = Node::create(); // kept past its removal, to ask it afterwards
    const RefPtr<Node> child = Node::create();
    scene->addChild(parent.get());
    parent->addChild(child.get());
    parent->runAction(Probe::create("a", 1.0f, journal));
    // b1 lasts 0.1 s, or 6 frames, so after the 10 frames below the sequence is in b2, and that is
    // the part that has to report the stop.
    parent->runAction(engine::Sequence::create({Probe::create("b1", 0.1f, journal), Probe::create("b2", 1.0f, journal)}));
    child->runAction(Probe::create("c", 1.0f, journal));
    frames(10);
    // Drops what was noted while the actions ran, so the comparison sees the stops alone.
    journal.clear();
    parent->removeFromParent(); // the subtree goes with it
    // The parent's actions stop first, in the order they were started, then the child's.
    EXPECT_EQ(journal, (engine::testing::Journal{"a stop", "b2 stop", "c stop"}));
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);

    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(Probe::create("e", 1.0f, journal));
    other->runAction(Probe::create("f", 1.0f, journal));
    journal.clear();
    other->stopAllActions();
    EXPECT_EQ(journal, (engine::testing::Journal{"e stop", "f stop"}));
    other->runAction(Probe::create("d", 1.0f, journal));
    journal.clear();
    director().replaceScene(engine::Scene::create());
    // The replacement takes effect as the Director runs its next frame, and the old scene's
    // actions stop with it.
    frames(1);
    // "e" and "f" were stopped before, so they must not report a second time.
    EXPECT_EQ(journal, (engine::testing::Journal{"d stop"}));
}

TEST_F(NodeLifecycle, AutoreleasedNodesThatNobodyKeepsDieAtTheEndOfTheFrame) {
    const std::size_t before = engine::Ref::liveObjectCount();
    Node* kept = Node::create();
    // The extra reference outlives the pool's own, which is dropped at the end of the frame.
    kept->retain();
    for (int i = 0; i < 10; ++i) {
        // Makes a parent and a child each time, 20 nodes in all, with nobody holding the parents.
        // All must be gone after one frame, which leaves just the retained node above the starting
        // count.
        Node::create()->addChild(Node::create());
    }
    frames(1);
    EXPECT_EQ(engine::Ref::liveObjectCount(), before + 1);
    // Gives up the last reference, so the node goes at once, without another frame.
    kept->release();
    EXPECT_EQ(engine::Ref::liveObjectCount(), before);
}

} // namespace
