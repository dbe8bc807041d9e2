// Spawn: runs actions side by side; its duration is the longest of theirs. All start together and see
// the same time; a shorter one gets its final update(1) and stop() when its own duration has passed and
// then holds its end value. The longest ones are stopped with the spawn.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Spawn : public ActionInterval {
public:
    // Null entries are skipped with a log line; an empty spawn takes no time and does nothing.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    [[nodiscard]] Spawn* clone() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    struct Child {
        RefPtr<FiniteTimeAction> action;
        float duration;
        bool running;
    };

    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

    std::vector<Child> children_;
};

} // namespace engine
