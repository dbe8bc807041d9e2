/*
 * Rebuilds a run by setting up the driver from the recording and applying its events at their
 * recorded frame counts.
 */
#include "autoplay/Replayer.h"

DriverOptions Replayer::optionsFor(const InputRecording& recording) {
    DriverOptions options;
    options.seed = recording.seed;
    options.width = recording.width;
    options.height = recording.height;
    options.language = recording.language;
    options.overrideAssetDir = recording.assetDir;
    return options;
}

bool Replayer::play(GameDriver& game, const InputRecording& recording) {
    if (!game.launch()) {
        return false;
    }
    for (const InputEvent& event : recording.events) {
        // Frames are absolute counts, so only the difference is run: events at 12 and 30 need 18
        // frames between them. Events of the same frame follow each other directly.
        if (event.frame > game.frameCount()) {
            game.frames(static_cast<int>(event.frame - game.frameCount()));
        }
        game.apply(event);
    }
    if (recording.endFrame > game.frameCount()) {
        game.frames(static_cast<int>(recording.endFrame - game.frameCount()));
    }
    return true;
}
