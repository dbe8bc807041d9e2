// Replayer: a recorded run played again on a driver made with the recording's seed, size, language
// and art folder: each event applied after exactly as many frames as in the run, then frames up to
// the recorded end.
#pragma once

#include "autoplay/GameDriver.h"
#include "autoplay/InputRecording.h"

class Replayer {
public:
    // The driver options the recording needs (a fresh store folder).
    [[nodiscard]] static DriverOptions optionsFor(const InputRecording& recording);
    // Launches and plays; false when the launch fails.
    static bool play(GameDriver& game, const InputRecording& recording);
};
