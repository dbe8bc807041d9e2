#include "engine/audio/RecordingAudioBackend.h"

#include <charconv>

namespace engine {

namespace {

// The shortest text that reads back to the same float: 0.5, 0.1, 1.
std::string volumeText(float volume) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, volume);
    return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

} // namespace

RecordingAudioBackend::RecordingAudioBackend(std::function<double()> clock) : clock_(std::move(clock)) {}

void RecordingAudioBackend::record(const char* call, std::string argument, unsigned id, bool loop) {
    trace_.push_back({clock_ ? clock_() : 0.0, call, std::move(argument), id, loop});
}

void RecordingAudioBackend::playMusic(const std::string& name, const std::string& /*path*/, bool loop) {
    record("playBackgroundMusic", name, 0, loop);
}
void RecordingAudioBackend::pauseMusic() {
    record("pauseBackgroundMusic");
}
void RecordingAudioBackend::resumeMusic() {
    record("resumeBackgroundMusic");
}
void RecordingAudioBackend::stopMusic() {
    record("stopBackgroundMusic");
}
void RecordingAudioBackend::setMusicVolume(float volume) {
    record("setBackgroundMusicVolume", volumeText(volume));
}

void RecordingAudioBackend::playEffect(unsigned id, const std::string& name, const std::string& /*path*/, bool loop) {
    record("playEffect", name, id, loop);
}
void RecordingAudioBackend::stopEffect(unsigned id) {
    record("stopEffect", {}, id);
}
void RecordingAudioBackend::pauseEffect(unsigned id) {
    record("pauseEffect", {}, id);
}
void RecordingAudioBackend::resumeEffect(unsigned id) {
    record("resumeEffect", {}, id);
}
void RecordingAudioBackend::stopAllEffects() {
    record("stopAllEffects");
}
void RecordingAudioBackend::setEffectsVolume(float volume) {
    record("setEffectsVolume", volumeText(volume));
}

} // namespace engine
