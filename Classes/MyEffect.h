// MyEffect: the squash-and-stretch the scenes give a node the moment the child touches it. Static
// operations only; the effect runs as one action sequence on the node and does not stop what the node
// is already running.
#pragma once

namespace engine {
class Node;
}

class MyEffect {
public:
    // Five scale steps of `step` seconds: wide, tall, wide, tall, then the uniform design scale sm.
    // `extra` is accepted for the scenes' calls and not used. A null node is skipped.
    static void SimpleJelly(engine::Node* sprite, float step, float extra);
};
