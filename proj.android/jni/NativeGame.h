// NativeGame: the library's side of the host's native calls. It owns the one GameApplication, the
// GL ES 2 renderer that draws into the host's surface, and the queue through which calls from other
// Java threads reach the game thread. Sound goes to the host's audio class; assets are read from the
// host's asset root into memory and decoded there; no SDL subsystem is started. The host makes its GL context current on the thread that calls
// surfaceCreated and renderFrame. The JNI functions in this folder only unpack Java values and call it.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "platform/java/GameThreadQueue.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameApplication;
namespace engine {
class GlRenderBackend;
}

class NativeGame {
public:
    static NativeGame& instance();

    // A GL surface was created: the first time the application is created and launched; later the
    // context is a new one: the frame size follows the new surface, the renderer forgets the dead
    // context's objects (no GL call on them) and makes them again on the next frame, and
    // "event_come_to_foreground" is posted, with no scene or state touched.
    void surfaceCreated(int width, int height);
    // Runs what other threads posted, then one frame of dt seconds, clamped as every platform does.
    void renderFrame(float dt);
    void touches(engine::TouchPhase phase, const std::vector<engine::TouchPoint>& points);
    // True when the key was the back key (and went to the game).
    bool keyEvent(int keyCode, bool pressed);
    void pause();
    void resume();

    // Any thread: queued for the game thread.
    void postScaleMyView(std::optional<std::string> text);
    void postShareDone();

    [[nodiscard]] bool hasApplication() const { return application_ != nullptr; }

private:
    NativeGame();
    ~NativeGame();

    std::unique_ptr<GameApplication> application_;
    std::unique_ptr<engine::GlRenderBackend> renderer_;
    platform::GameThreadQueue queue_;
};
