/*
 * Runs the game without a window and records what it does. The constructor resets shared engine
 * state and installs a log sink, a Java host and a recording audio backend before it builds the
 * runner; launch() then sets the time from which frames() measures. Input helpers build an
 * InputEvent for apply(), which tells the listeners and then drives the runner, the game or the
 * host. Log lines, host calls and scene changes enter the trace through record(), while sounds
 * wait in the audio backend until collectSounds() fetches them. trace() merges both queues by
 * time.
 */
#include "autoplay/GameDriver.h"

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

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#ifndef SNUGGLE_ASSET_DIR
#define SNUGGLE_ASSET_DIR "assets"
#endif
#ifndef SNUGGLE_STAND_IN_ASSET_DIR
#define SNUGGLE_STAND_IN_ASSET_DIR "stand-in"
#endif

namespace {
// Counts the calling thread's processor time only, so launch() and frames() have to run on one
// thread for the differences to mean anything.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string makeTempDir() {
    // mkdtemp overwrites the trailing XXXXXX in place, which is why the pattern is a mutable local
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "snuggle-driver-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    return made != nullptr ? std::string(made) + "/" : std::string("./");
}

// Appends, then drops the oldest entries beyond the limit: with a limit of 3, a fourth entry
// pushes out the first. A limit of 0 counts as 1, so the newest entry stays.
void keep(std::deque<TraceEntry>& entries, TraceEntry entry, std::size_t limit) {
    entries.push_back(std::move(entry));
    while (entries.size() > std::max<std::size_t>(limit, 1)) {
        entries.pop_front();
    }
}
} // namespace

GameDriver::GameDriver(DriverOptions options) : options_(std::move(options)) {
    resetGlobalsToInitialValues();
    engine::Director::getInstance().reset();
    engine::seedRandom(options_.seed);
    // The sink holds this, so the destructor has to take it out before the driver is gone.
    engine::setLogSink([this](const std::string& line) { record(TraceKind::Log, line); });

    writableDir_ = options_.writableDir;
    if (writableDir_.empty()) {
        writableDir_ = makeTempDir();
        ownsWritableDir_ = true;
    } else if (writableDir_.back() != '/') {
        // storePath() joins the file name straight on, so "/tmp/run" has to become "/tmp/run/".
        writableDir_ += '/';
    }
    auto& files = engine::FileUtils::getInstance();
    // The stand-in folder holds the few files the launch needs when no assets were generated.
    files.setAssetRoots({SNUGGLE_ASSET_DIR, SNUGGLE_STAND_IN_ASSET_DIR});
    files.setOverrideRoot(options_.overrideAssetDir);
    files.setWritablePath(writableDir_);

    auto host = std::make_unique<platform::DesktopJavaHost>();
    // Taken before the move below empties the unique_ptr; from then on host_ only borrows the
    // object. audio_ is set the same way.
    host_ = host.get();
    StandInHost::registerAll(*host_, HostFacts{options_.language, SNUGGLE_ASSET_DIR, writableDir_},
                             [this](const std::string& line) { record(TraceKind::Host, line); });
    platform::JavaBridge::setHost(std::move(host));

    // Audio calls are stamped from the clock that time() reads, which lets trace() sort them among
    // the other entries.
    auto audio =
        std::make_unique<engine::RecordingAudioBackend>([] { return engine::Director::getInstance().getTotalTime(); });
    audio_ = audio.get();
    engine::AudioEngine::getInstance().setBackend(std::move(audio));

    runner_ = std::make_unique<platform::HeadlessRunner>(options_.width, options_.height, options_.renderer);
    runner_->setDrawEachFrame(options_.drawEveryFrame);
}

GameDriver::~GameDriver() {
    // What goes down with the scenes is no longer anyone's business.
    traceListeners_.clear();
    inputListeners_.clear();
    frameListeners_.clear();
    // The scenes go first, while the runner, the audio backend, the host and the log sink are
    // still in place for whatever their teardown calls.
    engine::Director::getInstance().reset();
    // The runner goes before the application it was handed by reference; the order of the members
    // alone would destroy them the other way round.
    runner_.reset();
    application_.reset();
    engine::AudioEngine::getInstance().setBackend(nullptr);
    platform::JavaBridge::setHost(nullptr);
    engine::setLogSink({});
    engine::unseedRandom();
    engine::FileUtils::getInstance().setOverrideRoot("");
    if (ownsWritableDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(writableDir_, ignored);
    }
}

bool GameDriver::launch() {
    // Both clocks are read before the launch, so the first frame's times include the launch work.
    lastFrameEnd_ = std::chrono::steady_clock::now();
    lastFrameEndCpu_ = threadCpuSeconds();
    application_ = std::make_unique<GameApplication>();
    const bool launched = runner_->launch(*application_);
    collectSounds();
    noteSceneChange();
    return launched;
}

// Frame listeners are called last, so they see a frameCount() that includes this frame and a trace
// that holds its sounds and scene change. The clocks are read before that, so the time listeners
// take counts towards the next frame. A count of zero or less runs nothing.
void GameDriver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        runner_->stepFrame();
        // From the end of the frame before: the input given in between is handled in this frame's time.
        const auto now = std::chrono::steady_clock::now();
        const double cpuNow = threadCpuSeconds();
        lastFrameSeconds_ = std::chrono::duration<double>(now - lastFrameEnd_).count();
        lastFrameCpuSeconds_ = cpuNow - lastFrameEndCpu_;
        lastFrameEnd_ = now;
        lastFrameEndCpu_ = cpuNow;
        ++frameCount_;
        collectSounds();
        noteSceneChange();
        // The list is walked directly, so a frame listener must not add or remove frame listeners
        // during its call.
        for (const auto& listener : frameListeners_) {
            listener.second();
        }
    }
}

void GameDriver::advance(double seconds) {
    // The 1e-9 absorbs rounding: without it, sixty steps of 1/60 s that come to a hair under 1
    // would cost a 61st frame. Other times round up to whole frames: advance(0.04) runs 3, since 2
    // reach only 0.033.
    const double end = runner_->getTime() + seconds - 1e-9;
    while (runner_->getTime() < end) {
        frames(1);
    }
}

engine::Vec2 GameDriver::toView(float x, float y) const {
    return engine::Director::getInstance().convertToUI(engine::Vec2{x, y});
}

void GameDriver::touch(engine::TouchPhase phase, float x, float y, int finger) {
    touches(phase, {{finger, engine::Vec2{x, y}}});
}

void GameDriver::touches(engine::TouchPhase phase, const std::vector<std::pair<int, engine::Vec2>>& fingers) {
    InputEvent event;
    event.kind = InputKind::Touch;
    event.phase = phase;
    for (const auto& [id, point] : fingers) {
        event.points.push_back(engine::TouchPoint{id, toView(point.x, point.y)});
    }
    apply(event);
}

void GameDriver::press(float x, float y, int finger) {
    touch(engine::TouchPhase::Began, x, y, finger);
}
void GameDriver::move(float x, float y, int finger) {
    touch(engine::TouchPhase::Moved, x, y, finger);
}
void GameDriver::release(float x, float y, int finger) {
    touch(engine::TouchPhase::Ended, x, y, finger);
}
void GameDriver::cancel(float x, float y, int finger) {
    touch(engine::TouchPhase::Cancelled, x, y, finger);
}

// No frame runs between the two, so both events carry the same frame number. To hold a finger down
// for a while, call press(), frames() and release().
void GameDriver::tap(float x, float y) {
    press(x, y);
    release(x, y);
}

void GameDriver::backKey() {
    InputEvent event;
    event.kind = InputKind::BackKey;
    apply(event);
}
void GameDriver::pause() {
    InputEvent event;
    event.kind = InputKind::Pause;
    apply(event);
}
void GameDriver::resume() {
    InputEvent event;
    event.kind = InputKind::Resume;
    apply(event);
}

void GameDriver::setLanguage(const std::string& code) {
    InputEvent event;
    event.kind = InputKind::Language;
    event.text = code;
    apply(event);
}

void GameDriver::setSurfaceSize(int width, int height) {
    InputEvent event;
    event.kind = InputKind::Surface;
    event.width = width;
    event.height = height;
    apply(event);
}

void GameDriver::scaleMyView(const char* text) {
    // InputEvent::text is a std::string and cannot hold a null pointer, so null goes straight to
    // the game. It bypasses apply(), so input listeners are not told of it.
    if (text == nullptr) {
        demoClass::ScaleMyView(text);
        return;
    }
    InputEvent event;
    event.kind = InputKind::ScaleMyView;
    event.text = text;
    apply(event);
}

// The copy is stamped with this driver's frame count, replacing the frame a replayed event came
// with. After 3 frames an input gets 3: it falls before the fourth. Listeners are told before the
// game acts, so they learn of an input ahead of the sounds and log lines it causes.
void GameDriver::apply(const InputEvent& given) {
    InputEvent event = given;
    event.frame = frameCount_;
    for (const auto& listener : inputListeners_) {
        listener.second(event);
    }
    switch (event.kind) {
    case InputKind::Touch:
        runner_->touches(event.phase, event.points);
        break;
    case InputKind::BackKey:
        runner_->backKey();
        break;
    case InputKind::Pause:
        runner_->pause();
        break;
    case InputKind::Resume:
        runner_->resume();
        break;
    case InputKind::Surface:
        runner_->setSurfaceSize(event.width, event.height);
        break;
    case InputKind::ScaleMyView:
        demoClass::ScaleMyView(event.text.c_str());
        break;
    case InputKind::Language:
        StandInHost::answerLanguage(*host_, event.text);
        break;
    }
    collectSounds();
}

double GameDriver::time() const {
    return engine::Director::getInstance().getTotalTime();
}

SceneLayer* GameDriver::runningLayer() const {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // During a transition the director's running scene is the transition itself, so the incoming
    // scene is searched instead. Only its first child is tried; if that is not a SceneLayer, the
    // result is null.
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) {
        scene = transition->getInScene();
    }
    if (scene == nullptr || scene->getChildren().empty()) {
        return nullptr;
    }
    return dynamic_cast<SceneLayer*>(scene->getChildren().front());
}

std::string GameDriver::runningSceneName() const {
    const SceneLayer* layer = runningLayer();
    return layer != nullptr ? layer->traits().className : std::string();
}

bool GameDriver::isTransitionRunning() const {
    return engine::Director::getInstance().isTransitionRunning();
}

std::string GameDriver::storePath() const {
    return writableDir_ + engine::UserDefault::kFileName;
}

std::vector<uint8_t> GameDriver::captureFrame() {
    return runner_->captureFrame();
}

int GameDriver::surfaceWidth() const {
    return static_cast<int>(runner_->getSurfaceSize().width);
}

int GameDriver::surfaceHeight() const {
    return static_cast<int>(runner_->getSurfaceSize().height);
}

bool GameDriver::saveFrame(const std::string& pngPath) const {
    return runner_->saveFrame(pngPath);
}

void GameDriver::record(TraceKind kind, std::string text) {
    TraceEntry entry{time(), kind, std::move(text)};
    for (const auto& listener : traceListeners_) {
        listener.second(entry);
    }
    keep(trace_, std::move(entry), options_.traceLimit);
}

// soundsCollected_ is the index of the first backend call not yet fetched: with 5 calls and an
// index of 3, calls 3 and 4 are added and the index becomes 5. Entries keep the time of the call,
// not of the fetch.
void GameDriver::collectSounds() const {
    if (audio_ == nullptr) {
        return;
    }
    const std::vector<engine::AudioCall>& calls = audio_->trace();
    for (; soundsCollected_ < calls.size(); ++soundsCollected_) {
        const engine::AudioCall& call = calls[soundsCollected_];
        TraceEntry entry{call.time, TraceKind::Sound,
                         call.argument.empty() ? call.call : call.call + " " + call.argument};
        for (const auto& listener : traceListeners_) {
            listener.second(entry);
        }
        keep(sounds_, std::move(entry), options_.traceLimit);
    }
    // The backend's own record stays readable (tests look at its ids) up to the same bound.
    if (calls.size() >= options_.traceLimit) {
        audio_->clearTrace();
        // The index has to go back together with the cleared list, or the next calls would be
        // skipped.
        soundsCollected_ = 0;
    }
}

// Names are compared, so a scene that follows another of the same class leaves no entry, and
// losing the layer is recorded as an empty name. A change is noted while its transition still
// runs, because runningLayer() looks at the incoming scene.
void GameDriver::noteSceneChange() {
    const std::string name = runningSceneName();
    if (name != lastScene_) {
        lastScene_ = name;
        record(TraceKind::Scene, name);
    }
}

std::vector<TraceEntry> GameDriver::trace() const {
    collectSounds();
    std::vector<TraceEntry> merged(trace_.begin(), trace_.end());
    merged.insert(merged.end(), sounds_.begin(), sounds_.end());
    // The sort has to be stable: a host call and a sound both at 0.5 keep the order they were
    // inserted in, host call first, while a sound at 0.25 moves ahead of both.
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

// Whole texts are compared: "playBackgroundMusic" does not match "playBackgroundMusic MUSIC.mp3".
// Each call merges and sorts the trace anew.
std::size_t GameDriver::count(TraceKind kind, const std::string& text) const {
    std::size_t n = 0;
    for (const std::string& line : lines(kind)) {
        n += line == text ? 1 : 0;
    }
    return n;
}

// One counter numbers the listeners of all three kinds, so removeListener() needs only the id. It
// starts at 1, which leaves 0 free to mean no listener.
int GameDriver::addTraceListener(TraceListener listener) {
    traceListeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

int GameDriver::addInputListener(InputListener listener) {
    inputListeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

int GameDriver::addFrameListener(FrameListener listener) {
    frameListeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

// An id that is in none of the lists removes nothing, so removing twice does no harm.
void GameDriver::removeListener(int id) {
    const auto other = [id](const auto& listener) { return listener.first == id; };
    traceListeners_.erase(std::remove_if(traceListeners_.begin(), traceListeners_.end(), other), traceListeners_.end());
    inputListeners_.erase(std::remove_if(inputListeners_.begin(), inputListeners_.end(), other), inputListeners_.end());
    frameListeners_.erase(std::remove_if(frameListeners_.begin(), frameListeners_.end(), other), frameListeners_.end());
}

void GameDriver::clearTrace() {
    // Fetched first, so trace listeners still get the sounds about to be dropped. lastScene_ is
    // left alone, so the current scene is not recorded again.
    collectSounds();
    trace_.clear();
    sounds_.clear();
    if (audio_ != nullptr) {
        audio_->clearTrace();
    }
    soundsCollected_ = 0;
}
