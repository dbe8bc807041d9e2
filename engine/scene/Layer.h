// Layer: a full-screen node that takes input. With touch on, it receives all-at-once touch sets
// (began / moved / ended / cancelled) of the touches that no menu claimed; with keypad on, the back
// key. Input arrives only while the layer is in the running scene and no transition runs.
// Anchor (0, 0), content size = design size.
#pragma once

#include "engine/input/TouchHandlers.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node, public MultiTouchHandler, public BackKeyHandler {
public:
    static Layer* create();
    bool init() override;

    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    void setKeypadEnabled(bool enabled);
    [[nodiscard]] bool isKeypadEnabled() const { return keypadEnabled_; }

    // Override MultiTouchHandler's onTouchesBegan / Moved / Ended / Cancelled (no-ops by default) to
    // take touches, and this for the back key.
    void onKeyBackClicked() override;

    void onEnter() override;
    void onExit() override;

protected:
    Layer() = default;
    ~Layer() override;
    template <class T, class... A>
    friend T* createAutoreleased(A&&...);

private:
    void updateRegistration();

    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool touchRegistered_ = false;
    bool keypadRegistered_ = false;
};

} // namespace engine
