#include "platform/java/HostAudioBackend.h"
#include "platform/java/DesktopJavaHost.h"
#include "platform/java/JavaBridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::HostAudioBackend;

// The host's audio class as the contract in proj.android/README.md gives it.
const struct {
    // Name and signature together must match what the backend asks for, because the bridge finds a
    // method by both.
    const char* method;
    const char* signature;
} kHostMethods[] = {
    {"playBackgroundMusic", "(Ljava/lang/String;Z)V"},
    {"pauseBackgroundMusic", "()V"},
    {"resumeBackgroundMusic", "()V"},
    {"stopBackgroundMusic", "()V"},
    {"setBackgroundMusicVolume", "(F)V"},
    {"playEffect", "(ILjava/lang/String;Z)V"},
    {"stopEffect", "(I)V"},
    {"pauseEffect", "(I)V"},
    {"resumeEffect", "(I)V"},
    {"stopAllEffects", "()V"},
    {"setEffectsVolume", "(F)V"},
};

// Installs a recording host before each test and removes it afterwards. The handlers hold a
// pointer to the fixture, so the host must not stay in the bridge once the test is over.
class HostAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto desktop = std::make_unique<platform::DesktopJavaHost>();
        for (const auto& m : kHostMethods) {
            desktop->registerMethod(HostAudioBackend::kAudioClass, m.method, m.signature,
                                    [this, name = std::string(m.method)](const std::vector<std::string>& arguments) {
                                        std::string call = name;
                                        // Arguments are joined by single spaces without quoting,
                                        // so a path with a space, such as "/assets/Tap
                                        // button.mp3", runs on as "playEffect 7 /assets/Tap
                                        // button.mp3 false".
                                        for (const auto& a : arguments) {
                                            call += " " + a;
                                        }
                                        calls.push_back(call);
                                        // Handlers return a string whatever the signature says;
                                        // for these void methods it is empty.
                                        return std::string();
                                    });
        }
        host = desktop.get();
        // Ownership of the host passes to the bridge here.
        platform::JavaBridge::setHost(std::move(desktop));
    }
    void TearDown() override { platform::JavaBridge::setHost(nullptr); }

    platform::DesktopJavaHost* host = nullptr;
    std::vector<std::string> calls;
};

TEST_F(HostAudioBackendTest, EveryAudioCallReachesItsHostMethodWithPathIdLoopOrVolume) {
    HostAudioBackend audio;
    const struct {
        std::function<void()> call;
        const char* heard;
    } cases[] = {
        {[&] { audio.playMusic("MUSIC.mp3", "/assets/MUSIC.mp3", true); }, "playBackgroundMusic /assets/MUSIC.mp3 true"},
        {[&] { audio.pauseMusic(); }, "pauseBackgroundMusic"},
        {[&] { audio.resumeMusic(); }, "resumeBackgroundMusic"},
        {[&] { audio.stopMusic(); }, "stopBackgroundMusic"},
        {[&] { audio.setMusicVolume(0.25F); }, "setBackgroundMusicVolume 0.25"},
        {[&] { audio.playEffect(7, "Tap button.mp3", "/assets/Tap button.mp3", false); },
         "playEffect 7 /assets/Tap button.mp3 false"},
        {[&] { audio.stopEffect(7); }, "stopEffect 7"},
        {[&] { audio.pauseEffect(8); }, "pauseEffect 8"},
        {[&] { audio.resumeEffect(8); }, "resumeEffect 8"},
        {[&] { audio.stopAllEffects(); }, "stopAllEffects"},
        {[&] { audio.setEffectsVolume(0); }, "setEffectsVolume 0"},
    };
    for (const auto& c : cases) {
        // Clearing first makes the comparison exact: a backend that sent a second, unwanted call
        // would fail its row.
        calls.clear();
        c.call();
        EXPECT_EQ(calls, std::vector<std::string>{c.heard});
    }
}

TEST_F(HostAudioBackendTest, AHostWithoutTheAudioClassStaysSilent) {
    // Replaces the recording host by one with no methods registered. The calls below then find
    // nothing to reach and must simply return.
    platform::JavaBridge::setHost(std::make_unique<platform::DesktopJavaHost>());
    HostAudioBackend audio;
    audio.playMusic("MUSIC.mp3", "/assets/MUSIC.mp3", true);
    audio.playEffect(1, "x.mp3", "/assets/x.mp3", false);
    audio.setEffectsVolume(1);
    EXPECT_TRUE(calls.empty());
}

} // namespace
