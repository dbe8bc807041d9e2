// HostAudioBackend: sound through the host's Java audio class, for hosts that own the sound device
// (the Android activity). Each AudioEngine call becomes one static call of that class with the
// resolved file path, the effect id, the loop flag or the volume; a host without the class, or without
// one of its methods, simply stays silent there. Starts no SDL subsystem and decodes nothing itself.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "platform/java/JavaValue.h"

#include <vector>

namespace platform {

class HostAudioBackend final : public engine::AudioBackend {
public:
    static constexpr const char* kAudioClass = "org/snugglepaws/engine/GameAudio";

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

private:
    static void call(const char* method, const char* signature, const std::vector<JavaValue>& arguments = {});
};

} // namespace platform
