// SceneScreenshot: the picture the share sheet hands on. A scene is rendered at scale 1 into a target
// of the design size (wider or taller by the phone margin on small phones), then encoded as PNG and
// written to "Image_Save.png" in the writable directory through a temporary file renamed over it, so
// the host never finds a half-written picture. The encoding and the write run on a worker thread while
// the frame and the next one are drawn, and are done by the end of the next frame: a frame would wait
// for the worker otherwise. Callers hide what must not show before saving and may show it again as
// soon as save returns.
#pragma once

#include <functional>

namespace engine {
class Node;
}

class SceneScreenshot {
public:
    static constexpr const char* kFileName = "Image_Save.png";

    // Renders the whole tree `scene` belongs to. The x and y scales of `scene` and of every node above it
    // (the screen fitting scales the running scene) are 1 during the render and put back after.
    // `whenDone` is told whether the file was written, at the end of the next frame (at once when called
    // between frames); when it was not (logged), an earlier file stays as it was.
    static void save(engine::Node* scene, std::function<void(bool written)> whenDone);
    // Saves as above, then hands the file to the host's share sheet; when nothing was written, logs
    // "<who>: no screenshot to share; the share sheet is not opened" instead.
    static void saveAndShare(engine::Node* scene, const char* who);
};
