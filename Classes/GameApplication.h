// GameApplication: the game's one application object. Its launch fixes the design size, starts the
// music, settles the language and the device class, writes the launch keys and runs the splash; going
// to the background pauses the loop and the music, coming back resumes both.
#pragma once

#include "engine/base/Application.h"

class GameApplication final : public engine::Application {
public:
    // The shared instance when it is a GameApplication, else null.
    [[nodiscard]] static GameApplication* getInstance();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The device language's ID (13 when the code is not listed), without the supported-language filter.
    [[nodiscard]] int getCurrentLanguageID() const;
    // Asks the host's base activity for an interstitial.
    void ShowFullScreenAd();

private:
    void resolveLanguage() const;
    static void classifyDevice();
    static void writeLaunchKeys();
};
