// Scene: the root of one screen. Its content size is the design size; the director runs exactly one.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
    ~Scene() override = default;
    template <class T, class... A>
    friend T* createAutoreleased(A&&...);
};

} // namespace engine
