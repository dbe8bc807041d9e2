// GameDriver: the game launched headless for tests. A fixed 1/60 s clock, a recording audio backend,
// a stand-in host that records every call, a captured log and a seeded random source. Input is given
// in design points; the trace keeps sounds, host calls, log lines and scene changes with their game
// time. One driver at a time; its destructor puts every engine singleton back.
#pragma once

#include "engine/base/Vec2.h"

#include <cstdint>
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
};

class GameDriver {
public:
    explicit GameDriver(DriverOptions options = {});
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Runs the application's launch (and no frame yet).
    bool launch();
    void advance(double seconds);
    void frames(int count);

    // Design points (origin bottom-left); `finger` tells touches that are down together apart.
    void tap(float x, float y);
    void press(float x, float y, int finger = 1);
    void move(float x, float y, int finger = 1);
    void release(float x, float y, int finger = 1);
    void cancel(float x, float y, int finger = 1);
    void backKey();
    void pause();
    void resume();
    void setLanguage(const std::string& code);
    // The host's surface, in pixels.
    void setSurfaceSize(int width, int height);
    // The host's screen-fitting call, delivered on the game thread.
    void scaleMyView(const char* text);
    // Draws the running scene as it stands and writes it as a PNG; false when it cannot be written.
    [[nodiscard]] bool saveFrame(const std::string& pngPath) const;

    [[nodiscard]] double time() const;
    // The layer of the running scene (the incoming one during a transition); null when none.
    [[nodiscard]] SceneLayer* runningLayer() const;
    [[nodiscard]] std::string runningSceneName() const;
    [[nodiscard]] platform::DesktopJavaHost& host() const { return *host_; }
    [[nodiscard]] const std::string& writableDir() const { return writableDir_; }
    [[nodiscard]] std::string storePath() const;

    [[nodiscard]] std::vector<TraceEntry> trace() const;
    [[nodiscard]] std::vector<std::string> lines(TraceKind kind) const;
    [[nodiscard]] std::size_t count(TraceKind kind, const std::string& text) const;
    void clearTrace();

private:
    void noteSceneChange();
    void record(TraceKind kind, std::string text);
    [[nodiscard]] engine::Vec2 toView(float x, float y) const;

    DriverOptions options_;
    std::string writableDir_;
    bool ownsWritableDir_ = false;
    std::unique_ptr<platform::HeadlessRunner> runner_;
    std::unique_ptr<GameApplication> application_;
    platform::DesktopJavaHost* host_ = nullptr;      // owned by the Java bridge
    engine::RecordingAudioBackend* audio_ = nullptr; // owned by the audio engine
    std::vector<TraceEntry> trace_;
    std::string lastScene_;
};
