/*
 * Leads two scenes through a timed change and passes on their lifecycle calls. onEnter() starts
 * the incoming scene while the outgoing one is still held; update() adds up time until finish()
 * ends the outgoing scene and tells the incoming one that the transition is over. Once finished_
 * is set, onExit() and cleanup() leave both scenes alone. setOutScene() has to come before
 * onEnter() for the outgoing scene to hear that its exit has begun.
 */
#include "engine/scene/TransitionScene.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    return createAutoreleased<TransitionScene>(duration, scene);
}

bool TransitionScene::init(float duration, Scene* scene) {
    if (scene == nullptr) {
        log("Transition: no incoming scene");
        return false;
    }
    if (!Scene::init()) {
        return false;
    }
    inScene_ = scene;
    // A negative or NaN duration becomes 0, so the first update() with a normal step finishes the
    // transition.
    duration_ = duration > 0 ? duration : 0;
    return true;
}

float TransitionScene::getProgress() const {
    if (finished_ || duration_ <= 0) {
        return finished_ ? 1.0f : 0.0f;
    }
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

void TransitionScene::setOutScene(Scene* scene) { outScene_ = scene; }

void TransitionScene::onEnter() {
    Scene::onEnter();
    scheduleUpdate();
    if (outScene_) {
        outScene_->onExitTransitionDidStart();
    }
    inScene_->onEnter();
}

void TransitionScene::update(float dt) {
    elapsed_ += dt;
    // A tiny tolerance: 60 steps of 1/60 s make exactly one second.
    if (elapsed_ + 1e-6 >= duration_) {
        finish();
    }
}

void TransitionScene::finish() {
    if (finished_) {
        return;
    }
    // Set before the callbacks below, so that a call of finish() from inside one returns at once.
    finished_ = true;
    unscheduleUpdate();
    if (outScene_) {
        // The local reference keeps the scene alive through onExit() and cleanup() after the
        // member is cleared.
        RefPtr<Scene> outgoing = outScene_;
        outScene_ = RefPtr<Scene>();
        if (outgoing->isRunning()) {
            outgoing->onExit();
        }
        outgoing->cleanup();
    }
    inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Cut short (the director was reset): neither scene carries on.
    if (!finished_) {
        for (Scene* scene : {outScene_.get(), inScene_.get()}) {
            if (scene != nullptr && scene->isRunning()) {
                scene->onExitTransitionDidStart();
                scene->onExit();
            }
        }
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (!finished_) {
        for (Scene* scene : {outScene_.get(), inScene_.get()}) {
            if (scene != nullptr) {
                scene->cleanup();
            }
        }
    }
}

void TransitionScene::visit(DrawList& list, const AffineTransform& parentToWorld) {
    const float progress = getProgress();
    // With no outgoing scene, the incoming one is shown from the start.
    Scene* shown = showsInScene(progress) || !outScene_ ? inScene_.get() : outScene_.get();
    shown->visit(list, parentToWorld);
    drawOverlay(list, parentToWorld, progress);
}

void TransitionScene::drawOverlay(DrawList& list, const AffineTransform& parentToWorld, float progress) {
    (void)list;
    (void)parentToWorld;
    (void)progress;
}

} // namespace engine
