// GameDriver: the game launched headless, as the tests, the scripted player, the monkey and the
// replayer run it. A fixed 1/60 s clock, a recording audio backend, a stand-in host that records every
// call, a captured log and a seeded random source. Input is given in design points (or as recorded
// events) and every input goes through apply(), which is what an input listener sees; the trace keeps
// sounds, host calls, log lines and scene changes with their game time, bounded so that a long run
// measures the game and not its own record. One driver at a time; its destructor puts every engine
// singleton back.
#pragma once

#include "autoplay/InputEvent.h"
#include "engine/base/Vec2.h"
#include "engine/render/RendererKind.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameApplication;
class SceneLayer;
namespace engine {
class RecordingAudioBackend;
}
namespace platform {
class DesktopJavaHost;
class HeadlessRunner;
} // namespace platform

enum class TraceKind { Sound, Host, Log, Scene };

struct TraceEntry {
    double time;
    TraceKind kind;
    std::string
        text; // "playBackgroundMusic MUSIC.mp3", "sendScreen snugglepawsgala_Main_Screen", a log line, a class name
};

struct DriverOptions {
    std::string language = "en";
    int width = 1024;
    int height = 768;
    uint64_t seed = 1;
    // Where the store lives; empty: a fresh directory per driver.
    std::string writableDir;
    // Real art that wins over the generated assets, name by name; empty: none.
    std::string overrideAssetDir;
    // The trace keeps at most this many sound entries and as many other entries; older ones go.
    std::size_t traceLimit = 100000;
    // What frames are drawn with, and whether every frame is drawn as a screen shows it (else only
    // captures draw).
    engine::RendererKind renderer = engine::RendererKind::Sdl;
    bool drawEveryFrame = false;
};

class GameDriver {
public:
    using TraceListener = std::function<void(const TraceEntry&)>;
    using InputListener = std::function<void(const InputEvent&)>;
    using FrameListener = std::function<void()>;

    explicit GameDriver(DriverOptions options = {});
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Runs the application's launch (and no frame yet).
    bool launch();
    void advance(double seconds);
    void frames(int count);

    // Design points (origin bottom-left); finger 1 unless another is named.
    void tap(float x, float y);
    void press(float x, float y, int finger = 1);
    void move(float x, float y, int finger = 1);
    void release(float x, float y, int finger = 1);
    void cancel(float x, float y, int finger = 1);
    // Several fingers in one touch set: (finger id, design point) each.
    void touches(engine::TouchPhase phase, const std::vector<std::pair<int, engine::Vec2>>& fingers);
    void backKey();
    void pause();
    void resume();
    void setLanguage(const std::string& code);
    // The host's surface, in pixels.
    void setSurfaceSize(int width, int height);
    // The host's screen-fitting call, delivered on the game thread.
    void scaleMyView(const char* text);
    // Every input above ends here; a replay calls it with the recorded events.
    void apply(const InputEvent& event);

    [[nodiscard]] double time() const;
    // Frames run since the driver was made: the clock of recorded input.
    [[nodiscard]] long frameCount() const { return frameCount_; }
    // The last frame's wall time and this thread's processor time over it, in seconds, from the end of
    // the frame before (the launch for the first): the input handled in between counts, and so does the
    // drawing when every frame is drawn.
    [[nodiscard]] double lastFrameSeconds() const { return lastFrameSeconds_; }
    [[nodiscard]] double lastFrameCpuSeconds() const { return lastFrameCpuSeconds_; }
    [[nodiscard]] const DriverOptions& options() const { return options_; }
    // The layer of the running scene (the incoming one during a transition); null when none.
    [[nodiscard]] SceneLayer* runningLayer() const;
    [[nodiscard]] std::string runningSceneName() const;
    [[nodiscard]] bool isTransitionRunning() const;
    [[nodiscard]] platform::DesktopJavaHost& host() const { return *host_; }
    [[nodiscard]] const std::string& writableDir() const { return writableDir_; }
    [[nodiscard]] std::string storePath() const;
    // The current frame at the surface size: RGBA, top row first; empty when it cannot be drawn.
    [[nodiscard]] std::vector<uint8_t> captureFrame();
    [[nodiscard]] int surfaceWidth() const;
    [[nodiscard]] int surfaceHeight() const;
    // False (logged) when the picture cannot be written.
    [[nodiscard]] bool saveFrame(const std::string& pngPath) const;

    [[nodiscard]] std::vector<TraceEntry> trace() const;
    [[nodiscard]] std::vector<std::string> lines(TraceKind kind) const;
    [[nodiscard]] std::size_t count(TraceKind kind, const std::string& text) const;
    void clearTrace();

    // Each entry as it is recorded (sounds at the end of the frame or input that made them), whatever
    // the bound keeps; each input as it is applied; the end of each frame. A listener stays until it
    // is removed by the number it was given, or the driver goes.
    int addTraceListener(TraceListener listener);
    int addInputListener(InputListener listener);
    int addFrameListener(FrameListener listener);
    void removeListener(int id);

private:
    void noteSceneChange();
    void record(TraceKind kind, std::string text);
    // Moves the audio backend's new calls into the trace.
    void collectSounds() const;
    [[nodiscard]] engine::Vec2 toView(float x, float y) const;
    void touch(engine::TouchPhase phase, float x, float y, int finger);

    DriverOptions options_;
    std::string writableDir_;
    bool ownsWritableDir_ = false;
    std::unique_ptr<platform::HeadlessRunner> runner_;
    std::unique_ptr<GameApplication> application_;
    platform::DesktopJavaHost* host_ = nullptr;      // owned by the Java bridge
    engine::RecordingAudioBackend* audio_ = nullptr; // owned by the audio engine
    // Sounds apart, so that within one game time the other entries come first, as they always have.
    mutable std::deque<TraceEntry> trace_;
    mutable std::deque<TraceEntry> sounds_;
    mutable std::size_t soundsCollected_ = 0; // of the audio backend's calls
    std::string lastScene_;
    long frameCount_ = 0;
    double lastFrameSeconds_ = 0;
    double lastFrameCpuSeconds_ = 0;
    std::chrono::steady_clock::time_point lastFrameEnd_;
    double lastFrameEndCpu_ = 0;
    template <class Listener> using Listeners = std::vector<std::pair<int, Listener>>;
    Listeners<TraceListener> traceListeners_;
    Listeners<InputListener> inputListeners_;
    Listeners<FrameListener> frameListeners_;
    int nextListener_ = 1;
};
