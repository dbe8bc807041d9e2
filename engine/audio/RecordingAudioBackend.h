// RecordingAudioBackend: plays nothing and keeps a trace of every call with the game time it was
// made at, for tests. The clock is injected by whoever installs the backend (the engine reads none).
#pragma once

#include "engine/audio/AudioBackend.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct AudioCall {
    double time = 0;
    std::string call;     // the AudioEngine operation, e.g. "playEffect"
    std::string argument; // the sound name, or the volume; empty when the call takes none
    unsigned id = 0;      // the effect id, where the call has one
    bool loop = false;
};

class RecordingAudioBackend : public AudioBackend {
public:
    // Without a clock every time reads 0.
    explicit RecordingAudioBackend(std::function<double()> clock = {});

    void playMusic(const std::string& name, const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

    void playEffect(unsigned id, const std::string& name, const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    [[nodiscard]] const std::vector<AudioCall>& trace() const { return trace_; }
    void clearTrace() { trace_.clear(); }

private:
    void record(const char* call, std::string argument = {}, unsigned id = 0, bool loop = false);

    std::function<double()> clock_;
    std::vector<AudioCall> trace_;
};

} // namespace engine
