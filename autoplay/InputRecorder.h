// InputRecorder: writes a driver's input to an InputRecording file as it happens, line by line, so a
// long run keeps nothing in memory and a run that dies still leaves the events up to then.
// close() writes the end line; a recorder dropped unclosed leaves a file without one, which a replay
// refuses as cut short.
#pragma once

#include "autoplay/GameDriver.h"

#include <fstream>
#include <string>

class InputRecorder {
public:
    // Starts the file at once; ok() is false when it cannot be written.
    InputRecorder(GameDriver& game, std::string path);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    [[nodiscard]] bool ok() const { return static_cast<bool>(file_); }
    [[nodiscard]] const std::string& path() const { return path_; }
    // The end line at the driver's current frame; false when the file could not be written whole.
    bool close();

private:
    GameDriver& game_;
    std::string path_;
    std::ofstream file_;
    int listener_ = 0;
};
