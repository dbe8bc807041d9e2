// CurveEase: an ease by a fixed curve with no parameter (back, bounce, sine, ...). Ease.h names each one.
#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/base/Log.h"

namespace engine {

template <float (*Curve)(float)> class CurveEase final : public ActionEase {
public:
    // Null (with a log line) for a null action.
    static CurveEase* create(FiniteTimeAction* action) {
        if (!action) {
            log("Ease: no action to ease");
            return nullptr;
        }
        auto* ease = new CurveEase(action);
        ease->autorelease();
        return ease;
    }
    [[nodiscard]] CurveEase* clone() const override { return create(getInnerAction()->clone()); }

private:
    explicit CurveEase(FiniteTimeAction* action) : ActionEase(action) {}
    [[nodiscard]] float ease(float t) const override { return Curve(t); }
};

} // namespace engine
