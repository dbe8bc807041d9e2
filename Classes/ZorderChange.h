// ZorderChange: an action of no duration that moves a node in its parent's drawing order at a precise
// moment of a sequence.
#pragma once

#include "engine/actions/ActionInterval.h"

class ZorderChange : public engine::ActionInterval {
public:
    // Autoreleased; duration 0.
    static ZorderChange* create(unsigned zOrder);
    [[nodiscard]] ZorderChange* clone() const override;

    [[nodiscard]] unsigned getZOrder() const { return zOrder_; }

    void startWithTarget(engine::Node* target) override;

private:
    explicit ZorderChange(unsigned zOrder);

    unsigned zOrder_;
};
