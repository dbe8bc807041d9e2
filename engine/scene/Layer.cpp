/*
 * Keeps a layer's entries in the director's touch dispatcher in step with its switches and its
 * running state. The two setters, onEnter() and onExit() all end in updateRegistration(), which
 * compares what is wanted with what is registered and acts only on a difference.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

namespace {
TouchDispatcher& dispatcher() { return Director::getInstance().getTouchDispatcher(); }
} // namespace

Layer* Layer::create() { return createAutoreleased<Layer>(); }

Layer::~Layer() {
    // Otherwise the dispatcher would be left with a pointer to a destroyed layer.
    if (touchRegistered_) {
        dispatcher().removeMultiTouchHandler(this);
    }
    if (keypadRegistered_) {
        dispatcher().removeBackKeyHandler(this);
    }
}

bool Layer::init() {
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    updateRegistration();
}

void Layer::setKeypadEnabled(bool enabled) {
    keypadEnabled_ = enabled;
    updateRegistration();
}

// Registered exactly while running with the switch on.
void Layer::updateRegistration() {
    // Switching touch on before the layer runs only stores the wish; onEnter() then registers it.
    const bool wantTouch = touchEnabled_ && isRunning();
    if (wantTouch != touchRegistered_) {
        if (wantTouch) {
            dispatcher().addMultiTouchHandler(this, this);
        } else {
            dispatcher().removeMultiTouchHandler(this);
        }
        touchRegistered_ = wantTouch;
    }
    const bool wantKeypad = keypadEnabled_ && isRunning();
    if (wantKeypad != keypadRegistered_) {
        if (wantKeypad) {
            dispatcher().addBackKeyHandler(this);
        } else {
            dispatcher().removeBackKeyHandler(this);
        }
        keypadRegistered_ = wantKeypad;
    }
}

void Layer::onEnter() {
    Node::onEnter();
    // Follows the base call because it depends on isRunning(), which must already tell the new
    // state; the same holds in onExit().
    updateRegistration();
}

void Layer::onExit() {
    Node::onExit();
    updateRegistration();
}

void Layer::onKeyBackClicked() {}

} // namespace engine
