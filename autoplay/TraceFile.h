// TraceFile: a driver's whole trace written as it happens ("12.3500 sound playEffect Tap button.mp3"),
// then the store as it is at the end, so two runs compare with a plain file comparison. The run's
// own writable folder is written as "<writable>/", the one thing two identical runs differ in.
#pragma once

#include "autoplay/GameDriver.h"

#include <fstream>
#include <string>

class TraceFile {
public:
    TraceFile(GameDriver& game, const std::string& path);
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    [[nodiscard]] bool ok() const { return static_cast<bool>(file_); }
    // Adds the store's bytes and closes; false when the file could not be written whole.
    bool close();

    // One entry's line, the writable folder shown as "<writable>/".
    [[nodiscard]] static std::string line(const TraceEntry& entry, const std::string& writableDir);

private:
    GameDriver& game_;
    std::ofstream file_;
    int listener_ = 0;
};
