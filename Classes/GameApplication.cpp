/*
 * Starts the game and carries it through pauses. Launch fixes a 1024 by 768 design resolution,
 * starts the looping music, settles the language, fills the size and device globals, writes two
 * stored keys and then runs the splash scene. The order matters: the size globals are read back
 * from the director, so the design resolution must be set first, and all of them are filled before
 * the splash scene is made. Entering the background pauses the director and the music; returning
 * resumes both.
 */
#include "Classes/GameApplication.h"

#include "Classes/DeviceClassifier.h"
#include "Classes/Globals.h"
#include "Classes/HostClasses.h"
#include "Classes/LanguageTable.h"
#include "Classes/PersistentKeys.h"
#include "Classes/SplashScreen.h"
#include "Classes/demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/scene/Director.h"
#include "platform/java/HostEnvironment.h"
#include "platform/java/JavaBridge.h"

namespace {
constexpr float kDesignWidth = 1024;
constexpr float kDesignHeight = 768;
constexpr const char* kMusic = "MUSIC.mp3";
} // namespace

GameApplication* GameApplication::getInstance() {
    // Null when the application instance is of another type, so callers must check the result.
    return dynamic_cast<GameApplication*>(engine::Application::getInstance());
}

bool GameApplication::applicationDidFinishLaunching() {
    auto& director = engine::Director::getInstance();
    // Provisional: classifyDevice() later in the launch replaces it with the size from the device
    // profile.
    My_ScreenSize = engine::Size{kDesignWidth, kDesignHeight};
    director.setDesignResolutionSize(kDesignWidth, kDesignHeight);

    auto& audio = engine::AudioEngine::getInstance();
    audio.playBackgroundMusic(kMusic, true);
    audio.setBackgroundMusicVolume(1.0F);

    resolveLanguage();

    // The design resolution is set by now, so this reads the design size.
    const engine::Size reported = director.getWinSize();
    GlobalSizeX = reported.width;
    GlobalSizeY = reported.height;
    classifyDevice();

    writeLaunchKeys();
    director.setDisplayStats(false);
    // Seconds per frame: 1.0 / 60 is about 0.0167, which aims at 60 frames a second.
    director.setAnimationInterval(1.0 / 60);

    engine::Scene* first = SplashScreen::scene();
    // Without a first scene the launch fails here, before the two demoClass calls; the music has
    // already been started by then.
    if (first == nullptr) {
        engine::log("GameApplication: the splash scene could not be made; nothing to run");
        return false;
    }
    director.runWithScene(first);
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadQELPromotion();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance().pause();
    engine::AudioEngine::getInstance().pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance().resume();
    engine::AudioEngine::getInstance().resumeBackgroundMusic();
}

int GameApplication::getCurrentLanguageID() const {
    return LanguageTable::idForCode(platform::HostEnvironment::languageCode());
}

void GameApplication::ShowFullScreenAd() {
    platform::JavaBridge::callStaticMethod(host_classes::kBaseActivity, "showInterstitialAd", host_classes::kVoid);
}

void GameApplication::resolveLanguage() const {
    auto& store = engine::UserDefault::getInstance();
    // The default false sends a first launch down the device branch until a choice has been
    // stored.
    const bool storedChoice = store.getBoolForKey(persistent_keys::kIsLocalAppLanguage, false);
    if (storedChoice) {
        LanguageID = store.getIntegerForKey(persistent_keys::kMyMultiLanguageID, 0);
    } else {
        const int device = getCurrentLanguageID();
        // A device language the table does not support falls back to English, so this branch
        // leaves a supported ID.
        LanguageID = LanguageTable::isSupported(device) ? device : LanguageTable::kEnglish;
    }
    // The host always hears English; a stored choice repeats the call.
    demoClass::My_LanguageCodeIs(LanguageTable::kEnglish);
    if (storedChoice) {
        demoClass::My_LanguageCodeIs(LanguageTable::kEnglish);
    }
}

void GameApplication::classifyDevice() {
    const DeviceProfile profile = DeviceClassifier::classify(engine::Director::getInstance().getWinSize());
    isIphone5 = profile.isIphone5;
    isIphone6 = profile.isIphone6;
    I5_Width = profile.i5Width;
    My_ScreenSize = profile.screenSize;
}

void GameApplication::writeLaunchKeys() {
    auto& store = engine::UserDefault::getInstance();
    store.setFloatForKey(persistent_keys::kScaleRatio, 1.0F);
    store.flush();
    store.setBoolForKey(persistent_keys::kAdGravityBottom, true);
    store.flush();
}
