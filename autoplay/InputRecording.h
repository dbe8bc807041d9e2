// InputRecording: a run's input as a text file, so that a replay reproduces the run exactly. It holds
// what the launch needs (seed, surface size, device language, the art folder) and every input event
// with the frame it came after; the last line gives the frame the run ended at. Texts are
// percent-encoded, so any bytes (a nonsense ScaleMyView string included) survive the round trip.
//
//   snuggle-paws-gala input 1
//   seed 42
//   size 1024x768
//   language en
//   assets %2Fhome%2Fart
//   12 touch began 1 512.5 300.25 2 10 20
//   30 back
//   ...
//   end 5000
#pragma once

#include "autoplay/InputEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct InputRecording {
    uint64_t seed = 1;
    int width = 1024;
    int height = 768;
    std::string language = "en";
    std::string assetDir;
    std::vector<InputEvent> events;
    long endFrame = 0;

    [[nodiscard]] std::string toText() const;
    // The lines before the events, and one event's line (each without its newline).
    [[nodiscard]] std::string headerText() const;
    [[nodiscard]] static std::string eventLine(const InputEvent& event);
    // Nothing, with `error` naming the line, when the text is not a recording.
    [[nodiscard]] static std::optional<InputRecording> fromText(const std::string& text, std::string& error);

    // False, with `error` set, when the file cannot be written or read.
    [[nodiscard]] bool save(const std::string& path, std::string& error) const;
    [[nodiscard]] static std::optional<InputRecording> load(const std::string& path, std::string& error);
};
