// NativeGame: the library's side of the host's native calls. It owns the one GameApplication, the
// queue through which calls from other Java threads reach the game thread, and knows which thread
// drives the frames. The JNI functions in this folder only unpack Java values and call it.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "platform/java/GameThreadQueue.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameApplication;

class NativeGame {
public:
    static NativeGame& instance();

    // A GL surface was created: the first time the application is created and launched; later the frame
    // size follows the new surface, the GL state is reloaded and "event_come_to_foreground" posted, with
    // no scene or game state touched.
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
    platform::GameThreadQueue queue_;
};
