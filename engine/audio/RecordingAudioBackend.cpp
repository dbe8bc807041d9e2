/*
 * Each backend call goes through record(), which appends one entry to trace_, so the trace keeps
 * the order of the calls. Entries carry the facade's operation names and the asset name; the
 * resolved path is dropped, so a trace does not depend on where the assets lie.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/base/NumberText.h"

namespace engine {

RecordingAudioBackend::RecordingAudioBackend(std::function<double()> clock) : clock_(std::move(clock)) {}

void RecordingAudioBackend::record(const char* call, std::string argument, unsigned id, bool loop) {
    // The clock is read at the moment of the call. An empty std::function would throw if called,
    // hence the test.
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
    // AudioCall has no field for a volume, so it is stored as text in the argument.
    record("setBackgroundMusicVolume", formatFloat(volume));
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
    record("setEffectsVolume", formatFloat(volume));
}

} // namespace engine
