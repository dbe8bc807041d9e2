/*
 * Drives the shared audio engine through its public calls and checks what reaches the backend
 * behind it. The fixture writes small WAV files into a scratch directory, points the asset lookup
 * at it and installs a recorder that notes calls with a time the test sets by hand. Later tests
 * swap that recorder for the device backend, choosing the SDL audio driver through the environment
 * just before. Volumes and the effect numbering carry over when the backend is replaced, so the
 * fixture resets the volumes for each test.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/base/FileUtils.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/ScratchDirectory.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using engine::AudioEngine;
using engine::RecordingAudioBackend;

namespace {

// A short mono 16-bit WAV of silence.
std::string silentWav(int samples) {
    // Writes the lowest byte first, as WAV headers need: le(44100, 4) gives 44 AC 00 00 in hex.
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) {
            s += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
        return s;
    };
    // Two bytes a sample: 100 samples make 200 data bytes and a RIFF size of 236, since 36 header
    // bytes follow that size field. The rate of 44100 bytes a second is 22050 samples times two.
    const uint32_t dataBytes = static_cast<uint32_t>(samples) * 2;
    return "RIFF" + le(36 + dataBytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(22050, 4) + le(44100, 4) +
           le(2, 2) + le(16, 2) + "data" + le(dataBytes, 4) + std::string(dataBytes, '\0');
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("Tap button.mp3", silentWav(100));
        dir.write("MUSIC.mp3", silentWav(100));
        dir.write("MUSIC.wav", silentWav(100));
        engine::FileUtils::getInstance().setAssetRoots({dir.path()});
        auto backend = std::make_unique<RecordingAudioBackend>([this] { return now; });
        recorder = backend.get();
        // Both volumes go back to 1 before the recorder is installed; the tests that count trace
        // entries expect none from the handover.
        AudioEngine::getInstance().setEffectsVolume(1);
        AudioEngine::getInstance().setBackgroundMusicVolume(1);
        AudioEngine::getInstance().setBackend(std::move(backend));
    }
    void TearDown() override {
        // The recorder's clock reads a member of this fixture, so the engine has to let go of it
        // before the fixture is destroyed.
        AudioEngine::getInstance().setBackend(nullptr);
        engine::FileUtils::getInstance().setAssetRoots({});
    }

    ScratchDirectory dir;
    double now = 0;
    RecordingAudioBackend* recorder = nullptr; // owned by the audio engine
};

} // namespace

TEST_F(AudioEngineTest, TracesEveryCallWithTheGameTime) {
    auto& audio = AudioEngine::getInstance();
    audio.playBackgroundMusic("MUSIC.mp3", true);
    now = 1.5;
    const unsigned id = audio.playEffect("Tap button.mp3");
    audio.setBackgroundMusicVolume(0);
    audio.pauseBackgroundMusic();
    now = 2;
    audio.resumeBackgroundMusic();
    audio.stopEffect(id);
    audio.setEffectsVolume(0.5F);
    audio.stopAllEffects();

    const auto& trace = recorder->trace();
    // One entry for each of the eight calls above, in call order, so index 5 is stopEffect, made
    // after the clock was set to 2.
    ASSERT_EQ(trace.size(), 8U);
    EXPECT_EQ(trace[0].call, "playBackgroundMusic");
    EXPECT_EQ(trace[0].argument, "MUSIC.mp3");
    EXPECT_TRUE(trace[0].loop);
    EXPECT_EQ(trace[1].call, "playEffect");
    EXPECT_EQ(trace[1].time, 1.5);
    EXPECT_EQ(trace[1].id, id);
    EXPECT_EQ(trace[2].argument, "0");
    EXPECT_EQ(trace[5].call, "stopEffect");
    EXPECT_EQ(trace[5].time, 2);
    EXPECT_EQ(trace[6].argument, "0.5");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "music keeps running at volume 0";
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0);
    EXPECT_EQ(audio.getEffectsVolume(), 0.5F);
}

TEST_F(AudioEngineTest, EffectIdsAreNeverReused) {
    auto& audio = AudioEngine::getInstance();
    const unsigned first = audio.playEffect("Tap button.mp3");
    audio.stopEffect(first);
    const unsigned second = audio.playEffect("Tap button.mp3");
    audio.setBackend(std::make_unique<RecordingAudioBackend>());
    const unsigned third = audio.playEffect("Tap button.mp3");
    EXPECT_NE(first, 0U);
    EXPECT_LT(first, second);
    EXPECT_LT(second, third) << "a new backend does not restart the numbering";
}

TEST_F(AudioEngineTest, MissingSoundsAreLoggedOnceAndStaySilent) {
    enginetest::LogCapture log;
    auto& audio = AudioEngine::getInstance();
    EXPECT_EQ(audio.playEffect("no such.mp3"), 0U);
    EXPECT_EQ(audio.playEffect("no such.mp3"), 0U);
    audio.playBackgroundMusic("no music.mp3", true);
    // Id 0 is what a failed playEffect returns; stopping it must reach neither the log nor the
    // backend.
    audio.stopEffect(0);
    EXPECT_EQ(audio.playEffect("../outside.mp3"), 0U);
    EXPECT_EQ(audio.playEffect("../outside.mp3"), 0U);
    EXPECT_EQ(log.count("no such.mp3"), 1U);
    EXPECT_EQ(log.count("no music.mp3"), 1U);
    EXPECT_EQ(log.count("refused"), 1U);
    EXPECT_EQ(log.lines.size(), 3U);
    EXPECT_TRUE(recorder->trace().empty());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, VolumesAreClampedAndHandedToANewBackend) {
    auto& audio = AudioEngine::getInstance();
    audio.setEffectsVolume(3);
    EXPECT_EQ(audio.getEffectsVolume(), 1);
    audio.setEffectsVolume(-1);
    EXPECT_EQ(audio.getEffectsVolume(), 0);
    audio.setBackgroundMusicVolume(0.25F);
    auto fresh = std::make_unique<RecordingAudioBackend>();
    auto* freshRecorder = fresh.get();
    audio.setBackend(std::move(fresh));
    // The handover passes the music volume first, then the effects volume, which was clamped from
    // -1 to 0.
    ASSERT_EQ(freshRecorder->trace().size(), 2U);
    EXPECT_EQ(freshRecorder->trace()[0].argument, "0.25");
    EXPECT_EQ(freshRecorder->trace()[1].argument, "0");
}

TEST_F(AudioEngineTest, WithoutAnAudioDeviceTheGameRunsSilently) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    enginetest::LogCapture log;
    auto& audio = AudioEngine::getInstance();
    // The driver variable has to be set while the device is opened and is cleared right after, so
    // later tests do not inherit it.
    audio.useDeviceBackend();
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(log.count("no audio device"), 1U);
    // A nonzero id even without a device: the caller sees no difference from a sound that plays.
    EXPECT_NE(audio.playEffect("Tap button.mp3"), 0U);
    audio.playBackgroundMusic("MUSIC.mp3", true);
}

TEST_F(AudioEngineTest, MixerStopsOnlyTheSoundOfTheGivenId) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto& audio = AudioEngine::getInstance();
    audio.useDeviceBackend();
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(dynamic_cast<const engine::SdlMixerBackend*>(&audio.getBackend()), nullptr);
    // Looped because 100 samples at 22050 Hz last under 5 ms and could run out before the check.
    const unsigned old = audio.playEffect("Tap button.mp3", true);
    audio.stopEffect(old);
    EXPECT_EQ(Mix_Playing(-1), 0);
    const unsigned newer = audio.playEffect("Tap button.mp3", true);
    audio.stopEffect(old); // the channel now plays the newer sound
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.pauseEffect(newer);
    audio.resumeEffect(newer);
    // SDL_mixer counts paused channels as playing too, so this shows that the sound kept its
    // channel.
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.playBackgroundMusic("MUSIC.wav", true);
    audio.setBackgroundMusicVolume(0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioEngineTest, MixerPlaysRealMp3MusicOnALoopAndMp3Effects) {
    const std::string assets = SNUGGLE_ASSET_DIR;
    engine::FileUtils::getInstance().setAssetRoots({assets});
    if (!engine::FileUtils::getInstance().isFileExist("MUSIC.mp3")) {
        GTEST_SKIP() << "no generated MP3 assets in '" << assets << "'";
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    enginetest::LogCapture log;
    auto& audio = AudioEngine::getInstance();
    audio.useDeviceBackend();
    ::unsetenv("SDL_AUDIODRIVER");
    audio.playBackgroundMusic("MUSIC.mp3", true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_NE(audio.playEffect("MARVELOUS .mp3"), 0U);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // The message is built only on failure, when there is at least one line for front() to return.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    audio.stopBackgroundMusic();
    audio.stopAllEffects();
}
