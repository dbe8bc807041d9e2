// SdlMixerBackend: sound through SDL_mixer (MP3, WAV, OGG). Music streams from its file; effects are
// decoded once per file and play on mixer channels. A channel remembers the id of the effect it
// plays, so an id whose sound has ended (and whose channel went to a newer sound) stops nothing.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music
    Mix_Music; // NOLINT(modernize-use-using,bugprone-reserved-identifier): matches SDL_mixer's own declaration

namespace engine {

class SdlMixerBackend : public AudioBackend {
public:
    // Null, after one log line, when the audio device cannot be opened.
    [[nodiscard]] static std::unique_ptr<SdlMixerBackend> open();
    ~SdlMixerBackend() override;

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
    SdlMixerBackend();
    Mix_Chunk* chunkFor(const std::string& path);
    template <class Apply> void forChannelsOf(unsigned id, Apply apply);

    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const;
    };
    struct MusicDeleter {
        void operator()(Mix_Music* m) const;
    };

    std::unique_ptr<Mix_Music, MusicDeleter> music_;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::vector<unsigned> channelEffect_; // effect id per channel, 0: none
    int effectsVolume_ = 128;             // MIX_MAX_VOLUME
};

} // namespace engine
