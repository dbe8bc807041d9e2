/*
 * Streams a driver's input to a file: the constructor writes a header built from the driver's
 * options, then registers a listener that appends one line per event until close() or the
 * destructor removes it.
 */
#include "autoplay/InputRecorder.h"

#include "autoplay/InputRecording.h"

InputRecorder::InputRecorder(GameDriver& game, std::string path)
    : game_(game), path_(std::move(path)), file_(path_, std::ios::binary | std::ios::trunc) {
    InputRecording header;
    header.seed = game.options().seed;
    header.width = game.options().width;
    header.height = game.options().height;
    header.language = game.options().language;
    header.assetDir = game.options().overrideAssetDir;
    file_ << header.headerText() << '\n';
    listener_ =
        game_.addInputListener([this](const InputEvent& event) { file_ << InputRecording::eventLine(event) << '\n'; });
}

InputRecorder::~InputRecorder() {
    game_.removeListener(listener_);
}

bool InputRecorder::close() {
    // Removed first, so that no event line can follow the end line.
    game_.removeListener(listener_);
    listener_ = 0;
    if (!file_.is_open()) {
        return false;
    }
    file_ << "end " << game_.frameCount() << '\n';
    file_.close();
    return !file_.fail();
}
