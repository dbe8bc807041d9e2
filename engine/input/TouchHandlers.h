// Touch and key handler interfaces of the touch dispatcher.
//  - SingleTouchHandler sees each touch on its own and may claim it when it begins (menus do this for
//    a touch that lands on one of their items); a claimed touch reaches no other handler.
//  - MultiTouchHandler (layers) receives all-at-once sets of the unclaimed touches, and only touches
//    whose beginning it saw.
//  - BackKeyHandler receives the device back key.
#pragma once

#include <vector>

namespace engine {

class Touch;

class SingleTouchHandler {
public:
    virtual ~SingleTouchHandler() = default;
    // True claims the touch: its moves and its end come here and go nowhere else.
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch* touch) { (void)touch; }
    virtual void onTouchEnded(Touch* touch) { (void)touch; }
    virtual void onTouchCancelled(Touch* touch) { (void)touch; }
};

class MultiTouchHandler {
public:
    virtual ~MultiTouchHandler() = default;
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) { (void)touches; }
    // The system took the touches away (a palm, an app switch): let go as on an end.
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) { (void)touches; }
};

class BackKeyHandler {
public:
    virtual ~BackKeyHandler() = default;
    virtual void onKeyBackClicked() = 0;
};

} // namespace engine
