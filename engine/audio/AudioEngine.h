// AudioEngine: background music and sound effects for the game, over a replaceable backend
// (SDL_mixer on devices, a recording one in tests, silence by default or when no device opens).
// Names resolve through FileUtils; a missing sound is logged once per name and not played.
// Effect ids start at 1 and are never reused within a process, so stopping an old id never cuts a
// newer sound; 0 means "nothing was played". Volume 0 is silent; music keeps running at 0.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <set>
#include <string>

namespace engine {

class AudioEngine {
public:
    static AudioEngine& getInstance();

    // Null selects the silent backend. The new backend is given the current volumes.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // Opens the sound device through SDL_mixer; without one, stays silent after one log line.
    void useDeviceBackend();
    [[nodiscard]] const AudioBackend& getBackend() const { return *backend_; }

    void playBackgroundMusic(const std::string& name, bool loop = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    [[nodiscard]] bool isBackgroundMusicPlaying() const { return musicPlaying_ && !musicPaused_; }
    void setBackgroundMusicVolume(float volume);
    [[nodiscard]] float getBackgroundMusicVolume() const { return musicVolume_; }

    unsigned playEffect(const std::string& name, bool loop = false);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    [[nodiscard]] float getEffectsVolume() const { return effectsVolume_; }

private:
    AudioEngine();
    // The sound's full path, or "" after a log line (once per name).
    std::string resolve(const std::string& name);

    std::unique_ptr<AudioBackend> backend_;
    std::set<std::string> reportedMissing_;
    unsigned nextEffectId_ = 1;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
};

} // namespace engine
