/*
 * Runs the whole game without a window so that tests can launch it, step frames, send touches and
 * read back what happened. The constructor clears the global state and installs a log sink, file
 * paths, a Java host and an audio backend, and the destructor takes these out again. Because they
 * are process-wide, only one driver should exist at a time. Log, host and scene lines are
 * collected in the driver, sounds in the audio backend, and trace() merges both by time.
 */
#include "tests/game/GameDriver.h"

#include "Classes/GameApplication.h"
#include "Classes/Globals.h"
#include "Classes/SceneLayer.h"
#include "Classes/StandInHost.h"
#include "Classes/demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/java/DesktopJavaHost.h"
#include "platform/java/JavaBridge.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#ifndef SNUGGLE_ASSET_DIR
#define SNUGGLE_ASSET_DIR "assets"
#endif

namespace {
// mkdtemp overwrites the X characters in place, so it needs the string's own writable buffer. The
// slash is added because storePath() appends the file name directly.
std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "snuggle-driver-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    return made != nullptr ? std::string(made) + "/" : std::string("./");
}
} // namespace

// The resets come first, so nothing left by an earlier driver reaches the new setup. The body
// reads options_, as the parameter has been moved from.
GameDriver::GameDriver(DriverOptions options) : options_(std::move(options)) {
    resetGlobalsToInitialValues();
    engine::Director::getInstance().reset();
    engine::seedRandom(options_.seed);
    // The sink captures this driver, so the destructor has to replace it before the object is
    // gone.
    engine::setLogSink([this](const std::string& line) { record(TraceKind::Log, line); });

    writableDir_ = options_.writableDir;
    // Only a folder made here is marked as owned and later deleted. A folder given by the caller
    // stays, and gets a trailing slash if it lacks one.
    if (writableDir_.empty()) {
        writableDir_ = makeTempDir();
        ownsWritableDir_ = true;
    } else if (writableDir_.back() != '/') {
        writableDir_ += '/';
    }
    auto& files = engine::FileUtils::getInstance();
    // The stand-in folder holds the few files the launch needs when no assets were generated.
    files.setAssetRoots({SNUGGLE_ASSET_DIR, SNUGGLE_TEST_DATA_DIR "/stand-in"});
    files.setWritablePath(writableDir_);

    auto host = std::make_unique<platform::DesktopJavaHost>();
    // Ownership passes to the bridge below. The raw pointer is kept so that setLanguage() can
    // still reach the host.
    host_ = host.get();
    StandInHost::registerAll(*host_, HostFacts{options_.language, SNUGGLE_ASSET_DIR, writableDir_},
                             [this](const std::string& line) { record(TraceKind::Host, line); });
    platform::JavaBridge::setHost(std::move(host));

    // The backend stamps its calls with the Director's total time, the same clock record() uses.
    // Otherwise the merge in trace() would compare unrelated times.
    auto audio =
        std::make_unique<engine::RecordingAudioBackend>([] { return engine::Director::getInstance().getTotalTime(); });
    audio_ = audio.get();
    engine::AudioEngine::getInstance().setBackend(std::move(audio));

    runner_ = std::make_unique<platform::HeadlessRunner>(options_.width, options_.height);
}

// The runner was given a reference to the application in launch(), so it is destroyed first.
GameDriver::~GameDriver() {
    engine::Director::getInstance().reset();
    runner_.reset();
    application_.reset();
    engine::AudioEngine::getInstance().setBackend(nullptr);
    platform::JavaBridge::setHost(nullptr);
    engine::setLogSink({});
    engine::unseedRandom();
    engine::FileUtils::getInstance().setOverrideRoot("");
    if (ownsWritableDir_) {
        // With an error code remove_all reports a failure instead of throwing, which would end the
        // process from inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(writableDir_, ignored);
    }
}

// The application is created here and not in the constructor, which leaves tests room to write a
// store file first.
bool GameDriver::launch() {
    application_ = std::make_unique<GameApplication>();
    const bool launched = runner_->launch(*application_);
    noteSceneChange();
    return launched;
}

// Scenes are compared after each step, so a change is recorded at the frame in which it shows.
void GameDriver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        runner_->stepFrame();
        noteSceneChange();
    }
}

void GameDriver::advance(double seconds) {
    // The small tolerance absorbs rounding in the summed frame times. Ten steps of 0.1, for
    // instance, add up to slightly less than 1.0 and would otherwise cost an eleventh frame. Time
    // that isn't a whole number of frames is rounded up, and zero seconds runs none.
    const double end = runner_->getTime() + seconds - 1e-9;
    while (runner_->getTime() < end) {
        frames(1);
    }
}

// Tests give points in the Director's coordinates while the runner takes view coordinates, so all
// touch methods convert through here.
engine::Vec2 GameDriver::toView(float x, float y) const {
    return engine::Director::getInstance().convertToUI(engine::Vec2{x, y});
}

void GameDriver::press(float x, float y, int finger) {
    runner_->touchBegan(finger, toView(x, y));
}
void GameDriver::move(float x, float y, int finger) {
    runner_->touchMoved(finger, toView(x, y));
}
void GameDriver::release(float x, float y, int finger) {
    runner_->touchEnded(finger, toView(x, y));
}
void GameDriver::cancel(float x, float y, int finger) {
    runner_->touchCancelled(finger, toView(x, y));
}

bool GameDriver::saveFrame(const std::string& pngPath) const {
    return runner_->saveFrame(pngPath);
}

// No frame runs between the two events, so the game sees both before its next step.
void GameDriver::tap(float x, float y) {
    press(x, y);
    release(x, y);
}

void GameDriver::backKey() {
    runner_->backKey();
}
void GameDriver::pause() {
    runner_->pause();
}
void GameDriver::resume() {
    runner_->resume();
}

void GameDriver::setLanguage(const std::string& code) {
    StandInHost::answerLanguage(*host_, code);
}

void GameDriver::setSurfaceSize(int width, int height) {
    runner_->setSurfaceSize(width, height);
}

void GameDriver::scaleMyView(const char* text) {
    demoClass::ScaleMyView(text);
}

// This is the Director's clock, whereas advance() measures by the runner's.
double GameDriver::time() const {
    return engine::Director::getInstance().getTotalTime();
}

SceneLayer* GameDriver::runningLayer() const {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // During a transition the running scene is the transition itself, so the incoming scene is
    // used and its name shows as soon as the transition starts. With no running scene the cast
    // gives null and the check below returns.
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) {
        scene = transition->getInScene();
    }
    if (scene == nullptr || scene->getChildren().empty()) {
        return nullptr;
    }
    // Only the first child is looked at. If it isn't a SceneLayer the result is null, and
    // runningSceneName() turns that into an empty string.
    return dynamic_cast<SceneLayer*>(scene->getChildren().front());
}

std::string GameDriver::runningSceneName() const {
    const SceneLayer* layer = runningLayer();
    return layer != nullptr ? layer->traits().className : std::string();
}

std::string GameDriver::storePath() const {
    return writableDir_ + engine::UserDefault::kFileName;
}

void GameDriver::record(TraceKind kind, std::string text) {
    trace_.push_back(TraceEntry{time(), kind, std::move(text)});
}

void GameDriver::noteSceneChange() {
    const std::string name = runningSceneName();
    // Names are compared, not objects, so replacing a scene with another of the same class adds no
    // entry.
    if (name != lastScene_) {
        lastScene_ = name;
        record(TraceKind::Scene, name);
    }
}

std::vector<TraceEntry> GameDriver::trace() const {
    // Works on a copy, so reading the trace leaves the recorded entries as they were.
    std::vector<TraceEntry> merged = trace_;
    if (audio_ != nullptr) {
        for (const engine::AudioCall& call : audio_->trace()) {
            merged.push_back(TraceEntry{call.time, TraceKind::Sound,
                                        call.argument.empty() ? call.call : call.call + " " + call.argument});
        }
    }
    // The sort must be stable: entries with equal times keep their order, and the driver's own
    // were placed first. A host line and a sound both at 0.5 come out with the host line ahead.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const TraceEntry& a, const TraceEntry& b) { return a.time < b.time; });
    return merged;
}

std::vector<std::string> GameDriver::lines(TraceKind kind) const {
    std::vector<std::string> found;
    for (const TraceEntry& entry : trace()) {
        if (entry.kind == kind) {
            found.push_back(entry.text);
        }
    }
    return found;
}

// Lines must be equal as a whole, so a prefix doesn't count. Each call merges and sorts the trace
// anew.
std::size_t GameDriver::count(TraceKind kind, const std::string& text) const {
    std::size_t n = 0;
    for (const std::string& line : lines(kind)) {
        n += line == text ? 1 : 0;
    }
    return n;
}

// Both sources must be emptied or old sounds would return with the next merge. lastScene_ is kept,
// so the scene already showing isn't recorded again.
void GameDriver::clearTrace() {
    trace_.clear();
    if (audio_ != nullptr) {
        audio_->clearTrace();
    }
}
