/*
 * Holds the SDL audio device from open() to the destructor and plays one music track plus effects
 * on a fixed set of mixer channels. playEffect() takes a decoded chunk from the cache in
 * chunkFor(), lets the mixer pick a channel and notes the effect id in channelEffect_. Stop, pause
 * and resume find the channel again by that id. An entry stays after its sound ends by itself,
 * until the channel is reused or stopped.
 */
#include "engine/audio/SdlMixerBackend.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>

namespace engine {

namespace {

constexpr int kChannels = 32;

int mixerVolume(float volume) {
    // The mixer counts volume in whole steps up to MIX_MAX_VOLUME, which is 128: 0.5 gives 64, and
    // 0.3 gives 38.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* c) const {
    Mix_FreeChunk(c);
}
void SdlMixerBackend::MusicDeleter::operator()(Mix_Music* m) const {
    Mix_FreeMusic(m);
}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("AudioEngine: no audio device (%s); the game runs silently", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("AudioEngine: no audio device (%s); the game runs silently", Mix_GetError());
        // SDL counts the initialisations of a subsystem, so this failure path gives back the one
        // made above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Missing MP3 support is only logged, as the open device can still play other formats.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        log("AudioEngine: MP3 decoding unavailable (%s)", Mix_GetError());
    }
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
}

// The mixer returns the number of channels it really allocated, and that number sizes the table.
SdlMixerBackend::SdlMixerBackend() : channelEffect_(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0U) {}

SdlMixerBackend::~SdlMixerBackend() {
    // The order matters: playback halts, then chunks and music are freed while the mixer is still
    // open, then it closes. Left to the members' own destructors, they would be freed only after
    // Mix_CloseAudio().
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    chunks_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::playMusic(const std::string& /*name*/, const std::string& path, bool loop) {
    // The old track is halted before reset() frees it, and it stays silent if the new file cannot
    // be loaded.
    Mix_HaltMusic();
    music_.reset(Mix_LoadMUS(path.c_str()));
    if (!music_) {
        log("AudioEngine: cannot decode music '%s': %s", path.c_str(), Mix_GetError());
        return;
    }
    // For music the count is the number of plays, so 1 plays it once; for channels it is the
    // number of repeats, so playEffect() passes 0 for the same result. In both, -1 loops without
    // end.
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) {
        log("AudioEngine: cannot play music '%s': %s", path.c_str(), Mix_GetError());
    }
}

void SdlMixerBackend::pauseMusic() {
    Mix_PauseMusic();
}
void SdlMixerBackend::resumeMusic() {
    Mix_ResumeMusic();
}
void SdlMixerBackend::stopMusic() {
    Mix_HaltMusic();
}
void SdlMixerBackend::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* SdlMixerBackend::chunkFor(const std::string& path) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) {
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV(path.c_str()));
        if (!chunk) {
            log("AudioEngine: cannot decode effect '%s': %s", path.c_str(), Mix_GetError());
        }
        // A file that failed stays null in the cache, so it is reported once.
        it = chunks_.emplace(path, std::move(chunk)).first;
    }
    // The cache keeps ownership until the destructor, because a channel plays straight from the
    // chunk's memory.
    return it->second.get();
}

void SdlMixerBackend::playEffect(unsigned id, const std::string& /*name*/, const std::string& path, bool loop) {
    Mix_Chunk* chunk = chunkFor(path);
    if (chunk == nullptr) {
        return;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // A negative channel means that the mixer could not play the sound; it is dropped, and no
    // playing sound is cut to make room.
    if (channel < 0 || static_cast<std::size_t>(channel) >= channelEffect_.size()) {
        log("AudioEngine: no free channel for '%s'", path.c_str());
        return;
    }
    Mix_Volume(channel, effectsVolume_);
    channelEffect_[static_cast<std::size_t>(channel)] = id;
}

template <class Apply> void SdlMixerBackend::forChannelsOf(unsigned id, Apply apply) {
    for (std::size_t channel = 0; channel < channelEffect_.size(); ++channel) {
        if (channelEffect_[channel] == id) {
            apply(static_cast<int>(channel));
        }
    }
}

void SdlMixerBackend::stopEffect(unsigned id) {
    forChannelsOf(id, [this](int channel) {
        Mix_HaltChannel(channel);
        // The mark is cleared so that a second stop with the same id finds nothing.
        channelEffect_[static_cast<std::size_t>(channel)] = 0;
    });
}

void SdlMixerBackend::pauseEffect(unsigned id) {
    forChannelsOf(id, [](int channel) { Mix_Pause(channel); });
}
void SdlMixerBackend::resumeEffect(unsigned id) {
    forChannelsOf(id, [](int channel) { Mix_Resume(channel); });
}

void SdlMixerBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(channelEffect_.begin(), channelEffect_.end(), 0U);
}

void SdlMixerBackend::setEffectsVolume(float volume) {
    // Kept for effects started later, while the next call changes all channels at once.
    effectsVolume_ = mixerVolume(volume);
    Mix_Volume(-1, effectsVolume_);
}

} // namespace engine
