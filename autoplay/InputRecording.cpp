/*
 * Turns an input recording into text and back: a magic line, the run's settings, one line per
 * event and an end line with the final frame. eventLine() and parseEvent() mirror each other, as
 * do encode() and decode(), so a change to one side of the format needs its match on the other.
 * The reader splits lines into words, which is why free text is escaped. fromText() stops at the
 * first bad line, names it in the error and returns no partial recording.
 */
#include "autoplay/InputRecording.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* kMagic = "snuggle-paws-gala input 1";
// The order must follow the numeric values of TouchPhase: eventLine() indexes this list with the
// phase and parseEvent() casts the index back.
constexpr std::array<const char*, 4> kPhaseNames = {"began", "moved", "ended", "cancelled"};

// Packs free text into a single word, so that blanks and line breaks in it cannot split it: "a b%"
// becomes "a%20b%25". Bytes from 0x7f up are escaped as well.
std::string encode(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Without the unsigned step a negative char would be widened with its sign and print as
        // more than two hex digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte > ' ' && byte < 0x7f && byte != '%') {
            out += c;
        } else {
            std::array<char, 4> hex{};
            std::snprintf(hex.data(), hex.size(), "%%%02X", byte);
            out += hex.data();
        }
    }
    return out.empty() ? "%" : out; // a lone % is the empty text
}

std::optional<std::string> decode(const std::string& word) {
    if (word == "%") {
        return std::string();
    }
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            out += word[i];
            continue;
        }
        // An escape needs two characters after the %, so "ab%2" is refused here, while "%41" goes
        // on to become 65, the letter A.
        if (i + 2 >= word.size()) {
            return std::nullopt;
        }
        char* end = nullptr;
        const std::string hex = word.substr(i + 1, 2);
        const long byte = std::strtol(hex.c_str(), &end, 16);
        if (hex.size() != 2 || *end != '\0') {
            return std::nullopt;
        }
        out += static_cast<char>(byte);
        i += 2;
    }
    return out;
}

std::string number(float value) {
    std::array<char, 32> text{};
    // Nine significant digits bring any finite float back exactly, so a replay touches the same
    // point.
    std::snprintf(text.data(), text.size(), "%.9g", static_cast<double>(value));
    return text.data();
}

} // namespace

std::string InputRecording::eventLine(const InputEvent& event) {
    std::string line = std::to_string(event.frame) + " ";
    switch (event.kind) {
    case InputKind::Touch:
        // Finger 1 set down at (512, 384) after 12 frames gives "12 touch began 1 512 384".
        line += std::string("touch ") + kPhaseNames[static_cast<std::size_t>(event.phase)];
        for (const engine::TouchPoint& point : event.points) {
            line += " " + std::to_string(point.id) + " " + number(point.viewLocation.x) + " " +
                    number(point.viewLocation.y);
        }
        return line;
    case InputKind::BackKey:
        return line + "back";
    case InputKind::Pause:
        return line + "pause";
    case InputKind::Resume:
        return line + "resume";
    case InputKind::Surface:
        return line + "surface " + std::to_string(event.width) + "x" + std::to_string(event.height);
    case InputKind::ScaleMyView:
        return line + "scale " + encode(event.text);
    case InputKind::Language:
        return line + "language " + encode(event.text);
    }
    return line;
}

namespace {

bool readSize(const std::string& text, int& width, int& height) {
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2;
}

// One event line; false when it is malformed.
bool parseEvent(std::istringstream& words, long frame, InputEvent& event) {
    event.frame = frame;
    std::string kind;
    words >> kind;
    if (kind == "touch") {
        event.kind = InputKind::Touch;
        std::string phase;
        words >> phase;
        std::size_t index = 0;
        while (index < kPhaseNames.size() && phase != kPhaseNames[index]) {
            ++index;
        }
        if (index == kPhaseNames.size()) {
            return false;
        }
        event.phase = static_cast<engine::TouchPhase>(index);
        engine::TouchPoint point;
        while (words >> point.id >> point.viewLocation.x >> point.viewLocation.y) {
            event.points.push_back(point);
        }
        // The loop ends on a failed read; eof() tells running out of words from stopping at one in
        // mid-line. A touch without points is refused.
        return !event.points.empty() && words.eof();
    }
    const std::array<std::pair<const char*, InputKind>, 3> plain = {
        {{"back", InputKind::BackKey}, {"pause", InputKind::Pause}, {"resume", InputKind::Resume}}};
    for (const auto& [name, value] : plain) {
        if (kind == name) {
            event.kind = value;
            return true;
        }
    }
    std::string argument;
    words >> argument;
    if (kind == "surface") {
        event.kind = InputKind::Surface;
        return readSize(argument, event.width, event.height);
    }
    if (kind == "scale" || kind == "language") {
        event.kind = kind == "scale" ? InputKind::ScaleMyView : InputKind::Language;
        const auto text = decode(argument);
        event.text = text.value_or("");
        return text.has_value();
    }
    return false;
}

} // namespace

std::string InputRecording::headerText() const {
    std::ostringstream out;
    out << kMagic << "\nseed " << seed << "\nsize " << width << "x" << height << "\nlanguage " << encode(language)
        << "\nassets " << encode(assetDir);
    return out.str();
}

std::string InputRecording::toText() const {
    std::ostringstream out;
    out << headerText() << "\n";
    for (const InputEvent& event : events) {
        out << eventLine(event) << "\n";
    }
    out << "end " << endFrame << "\n";
    return out.str();
}

std::optional<InputRecording> InputRecording::fromText(const std::string& text, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kMagic) {
        error = "not an input recording (the first line is not \"" + std::string(kMagic) + "\")";
        return std::nullopt;
    }
    InputRecording recording;
    bool ended = false;
    long previous = 0;
    for (int number = 2; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string head;
        words >> head;
        std::string value;
        bool good = true;
        // Blank lines are skipped, and after the end line they are all that is accepted.
        if (head.empty() || ended) {
            good = head.empty();
        } else if (head == "seed") {
            good = static_cast<bool>(words >> recording.seed);
        } else if (head == "size") {
            good = (words >> value) && readSize(value, recording.width, recording.height);
        } else if (head == "language" || head == "assets") {
            const auto decoded = (words >> value) ? decode(value) : std::nullopt;
            good = decoded.has_value();
            (head == "language" ? recording.language : recording.assetDir) = decoded.value_or("");
        } else if (head == "end") {
            // The end may share a frame with the last event but not come before it.
            good = static_cast<bool>(words >> recording.endFrame) && recording.endFrame >= previous;
            ended = true;
        } else {
            errno = 0;
            char* end = nullptr;
            const long frame = std::strtol(head.c_str(), &end, 10);
            InputEvent event;
            // Frames may repeat, since a tap puts two events in one frame, but not go back: 5, 5,
            // 9 passes and 5, 4 does not. The check on *end refuses "12x" and unknown keywords,
            // and errno, cleared above, catches numbers too large for a long.
            good = errno == 0 && *end == '\0' && frame >= previous && parseEvent(words, frame, event);
            previous = frame;
            recording.events.push_back(event);
        }
        if (!good) {
            error = "line " + std::to_string(number) + " is malformed: " + line;
            return std::nullopt;
        }
    }
    if (!ended) {
        error = "the recording has no end line (cut short?)";
        return std::nullopt;
    }
    return recording;
}

bool InputRecording::save(const std::string& path, std::string& error) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << toText();
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // check below.
    file.close();
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::optional<InputRecording> InputRecording::load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets failbit, so an empty file is
    // reported as unreadable too.
    if (!file || !(text << file.rdbuf())) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return fromText(text.str(), error);
}
