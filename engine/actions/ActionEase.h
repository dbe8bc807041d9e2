// ActionEase: wraps a timed action and reshapes its time with an easing curve: it has the inner
// action's duration, starts and stops it with itself, and passes it curve(t). Curves that overshoot
// pass values outside [0, 1], which the property actions extrapolate. See CurveEase and ParameterEase
// for the concrete eases and Ease.h for their names.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    [[nodiscard]] FiniteTimeAction* getInnerAction() const { return inner_.get(); }

protected:
    explicit ActionEase(FiniteTimeAction* inner);
    [[nodiscard]] virtual float ease(float t) const = 0;

private:
    RefPtr<FiniteTimeAction> inner_;
    bool innerRunning_ = false;
};

} // namespace engine
