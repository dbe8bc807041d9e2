// SceneScreenshot: the picture the share sheet hands on. A scene is rendered at scale 1 into a target
// of the design size (wider or taller by the phone margin on small phones), encoded as PNG at once and
// written to "Image_Save.png" in the writable directory through a temporary file renamed over it, so
// the host never finds a half-written picture. Callers hide what must not show before saving.
#pragma once

namespace engine {
class Node;
}

class SceneScreenshot {
public:
    static constexpr const char* kFileName = "Image_Save.png";

    // Renders the whole tree `scene` belongs to. The x and y scales of `scene` and of every node above it
    // (the screen fitting scales the running scene) are 1 during the render and put back after. False
    // (logged) when nothing was written; an earlier file then stays as it was.
    [[nodiscard]] static bool save(engine::Node* scene);
};
