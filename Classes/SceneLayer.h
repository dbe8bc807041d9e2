// SceneLayer: the shape every screen of the game shares, so that a scene only writes its content.
// Creation tells the host the title screen's pop-up is off, reports the analytics screen name, turns
// touch on where the scene wants it, runs buildContent() and arms the back key 3 s later (keyPadTouch).
// Each touch set yields its first touch, converted into the layer's space and kept as the last touch
// point; a touch the system cancels ends like a lifted finger, so no drag stays stuck.
// The back key follows the navigation graph unless a scene overrides onBackKey().
// GameScene<T> adds the static factory and scene maker of each class.
#pragma once

#include "Classes/SceneId.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

struct SceneTraits {
    SceneId id;
    const char* className;
    const char* analyticsName; // null: not reported
    bool touchAtCreation;
    bool backKeyAfterDelay;
    bool writesTouchLine;
};

class SceneLayer : public engine::Layer {
public:
    static constexpr float kBackKeyDelay = 3.0F;

    bool init() override;

    [[nodiscard]] const SceneTraits& traits() const { return traits_; }
    [[nodiscard]] const engine::Vec2& getLastTouch() const { return lastTouch_; }
    [[nodiscard]] bool isTouchLocked() const { return touchLocked_; }

    // Turns the back key on (scheduled once, kBackKeyDelay after creation).
    virtual void keyPadTouch(float dt);
    // Clears the touch lock.
    virtual void ManageMultitouch(float dt);
    // A scene change this layer asked for could not be made: touch on again, and the back key where
    // keyPadTouch has already armed it.
    void unlockAfterFailedSceneChange();

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) final;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) final;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) final;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) final;
    void onKeyBackClicked() final;

protected:
    explicit SceneLayer(const SceneTraits& traits) : traits_(traits) {}

    // The scene's own screen; false fails the creation.
    virtual bool buildContent() = 0;
    // Touch points in the layer's space, after the last touch point is updated.
    virtual void touchBegan(engine::Vec2 point) { (void)point; }
    virtual void touchMoved(engine::Vec2 point) { (void)point; }
    virtual void touchEnded(engine::Vec2 point) { (void)point; }
    // Default: the scene's back-key route of the navigation graph.
    virtual void onBackKey();

    // Sets the touch lock and schedules ManageMultitouch; a pending unlock is not restarted.
    void lockTouch(float unlockAfter);
    // Touch and back key off, so that no second press starts a second scene change.
    void lockForSceneChange();
    // The back key off until the scene change a press asked for is made: a keyPadTouch still pending
    // leaves it off, so the back key cannot start a second change in between.
    void holdBackKeyForSceneChange();

    // Steps a scene takes before the creation's host reports (the splash hides the more-games button).
    virtual void beforeHostReports() {}

private:
    bool takeFirstTouch(const std::vector<engine::Touch*>& touches);

    SceneTraits traits_;
    engine::Vec2 lastTouch_;
    bool touchLocked_ = false;
    bool backKeyHeld_ = false;
};
