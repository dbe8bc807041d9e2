/*
 * Resolves sound names to paths and forwards the calls to backend_, which is never null because
 * the constructor and setBackend() fall back to the silent base class. Volumes are kept here as
 * well, so they can be read back and carried over to a new backend. The music flags follow the
 * calls made here; the backend is not asked for its state.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/SdlMixerBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float clampVolume(float volume) {
    // NaN is tested apart because its comparisons are all false, so std::clamp cannot bring it
    // into range.
    return std::isnan(volume) ? 0.0F : std::clamp(volume, 0.0F, 1.0F);
}

} // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<AudioBackend>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<AudioBackend>();
    // Music does not move to the new backend, so it counts as stopped until it is played again.
    musicPlaying_ = false;
    musicPaused_ = false;
    // A backend starts at full volume; pass on only what differs, so a fresh trace starts clean.
    if (musicVolume_ != 1.0F) {
        backend_->setMusicVolume(musicVolume_);
    }
    if (effectsVolume_ != 1.0F) {
        backend_->setEffectsVolume(effectsVolume_);
    }
}

void AudioEngine::useDeviceBackend() {
    setBackend(SdlMixerBackend::open());
}

std::string AudioEngine::resolve(const std::string& name) {
    FileUtils::Resolved resolved = FileUtils::getInstance().resolve(name);
    // The insert runs only for names that were not found, and its second is true only the first
    // time, which limits the log to one line per name.
    if (resolved.outcome != FileUtils::Lookup::Found && reportedMissing_.insert(name).second) {
        log("AudioEngine: sound '%s' %s; it stays silent", name.c_str(),
            resolved.outcome == FileUtils::Lookup::Refused ? "refused: it leaves the asset roots" : "not found");
    }
    return std::move(resolved.path);
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    const std::string path = resolve(name);
    if (path.empty()) {
        return;
    }
    backend_->playMusic(name, path, loop);
    musicPlaying_ = true;
    musicPaused_ = false;
}

void AudioEngine::pauseBackgroundMusic() {
    backend_->pauseMusic();
    // A pause with no music playing leaves the flag false, so it cannot mark later music as
    // paused.
    musicPaused_ = musicPlaying_;
}

void AudioEngine::resumeBackgroundMusic() {
    backend_->resumeMusic();
    musicPaused_ = false;
}

void AudioEngine::stopBackgroundMusic() {
    backend_->stopMusic();
    musicPlaying_ = false;
    musicPaused_ = false;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // The clamped value is the one stored, so a request for 1.5 reads back as 1.
    musicVolume_ = clampVolume(volume);
    backend_->setMusicVolume(musicVolume_);
}

unsigned AudioEngine::playEffect(const std::string& name, bool loop) {
    const std::string path = resolve(name);
    if (path.empty()) {
        return 0;
    }
    // An id is used up only once the path is known. The backend reports no result, so the id is
    // returned even if the backend then fails to play the sound.
    const unsigned id = nextEffectId_++;
    backend_->playEffect(id, name, path, loop);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    // 0 stands for no sound, and SdlMixerBackend marks unused channels with it, so passing it on
    // would match all of those.
    if (id != 0) {
        backend_->stopEffect(id);
    }
}

void AudioEngine::pauseEffect(unsigned id) {
    if (id != 0) {
        backend_->pauseEffect(id);
    }
}

void AudioEngine::resumeEffect(unsigned id) {
    if (id != 0) {
        backend_->resumeEffect(id);
    }
}

void AudioEngine::stopAllEffects() {
    backend_->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    backend_->setEffectsVolume(effectsVolume_);
}

} // namespace engine
