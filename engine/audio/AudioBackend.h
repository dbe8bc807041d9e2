// AudioBackend: what the AudioEngine facade asks of a sound output. This base class is the silent
// backend: every call does nothing. Effect ids come from the facade and are never reused.
// Volumes are 0..1. `path` is the resolved file, `name` the asset name the game asked for.
#pragma once

#include <string>

namespace engine {

class AudioBackend {
public:
    AudioBackend() = default;
    virtual ~AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    virtual void playMusic(const std::string& /*name*/, const std::string& /*path*/, bool /*loop*/) {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    virtual void stopMusic() {}
    virtual void setMusicVolume(float /*volume*/) {}

    virtual void playEffect(unsigned /*id*/, const std::string& /*name*/, const std::string& /*path*/, bool /*loop*/) {}
    virtual void stopEffect(unsigned /*id*/) {}
    virtual void pauseEffect(unsigned /*id*/) {}
    virtual void resumeEffect(unsigned /*id*/) {}
    virtual void stopAllEffects() {}
    virtual void setEffectsVolume(float /*volume*/) {}
};

} // namespace engine
