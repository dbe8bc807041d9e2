// ParameterEase: an ease by a curve with one parameter (the rate of the power curves, the period of the
// elastic ones). Ease.h names each one.
#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/base/Log.h"

namespace engine {

template <float (*Curve)(float, float)> class ParameterEase final : public ActionEase {
public:
    // Null (with a log line) for a null action.
    static ParameterEase* create(FiniteTimeAction* action, float parameter) {
        if (!action) {
            log("Ease: no action to ease");
            return nullptr;
        }
        auto* ease = new ParameterEase(action, parameter);
        ease->autorelease();
        return ease;
    }
    [[nodiscard]] ParameterEase* clone() const override { return create(getInnerAction()->clone(), parameter_); }

private:
    ParameterEase(FiniteTimeAction* action, float parameter) : ActionEase(action), parameter_(parameter) {}
    [[nodiscard]] float ease(float t) const override { return Curve(t, parameter_); }

    float parameter_;
};

} // namespace engine
