// TintTo: changes a node's colour to a fixed colour over time, each channel in a straight line from the
// colour the node has when the action starts.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    [[nodiscard]] TintTo* clone() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintTo(float duration, const Color3B& color);

    Color3B end_;
    Color3B start_;
};

} // namespace engine
