// Gallery: pictures of a scripted run. One PNG at every scene change (once the transition is over,
// named after the step that made the change, "06-title-play-level-selection-opens.png") and one at
// each moment a step names ("07-hub-the-four-phases-pop-in.png"); finish() adds sheet.png, a contact sheet with the
// captions, and index.html, the pictures in order with their captions.
#pragma once

#include "autoplay/ContactSheet.h"
#include "autoplay/GameDriver.h"

#include <string>
#include <vector>

class Gallery {
public:
    Gallery(GameDriver& game, std::string dir);
    ~Gallery();
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    // A scene change the last step left on the screen is pictured first, under that step's name.
    void stepStarted(const std::string& stepName);
    // The frame as it is now.
    void shot(const std::string& caption);
    // False, with `error` set, when the folder, a picture, the sheet or the page could not be written.
    [[nodiscard]] bool finish(std::string& error);

    [[nodiscard]] const std::vector<SheetPicture>& pictures() const { return pictures_; }
    // Lower case letters and digits, the rest as single dashes.
    [[nodiscard]] static std::string slug(const std::string& text);

private:
    void afterFrame();
    // `fileTail` follows the order and the step's name in the file name.
    void take(const std::string& caption, const std::string& step, const std::string& fileTail);

    GameDriver& game_;
    std::string dir_;
    int listener_ = 0;
    std::string step_;
    std::string lastScene_;
    bool sceneChangePending_ = false;
    std::string sceneChangeStep_; // the step during which the change began
    std::vector<SheetPicture> pictures_;
    std::vector<std::string> failures_;
};
