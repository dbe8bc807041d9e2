// Blink: hides and shows a node `times` times over the duration (each blink is hidden for its first
// half and visible for its second), then gives the node back the visibility it had at the start.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    [[nodiscard]] Blink* clone() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Blink(float duration, unsigned times);

    unsigned times_;
    bool wasVisible_ = true;
};

} // namespace engine
