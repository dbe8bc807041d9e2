// CapturedLog: collects the engine's log lines while it lives, then restores the default sink.
#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

class CapturedLog {
public:
    CapturedLog() {
        engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~CapturedLog() { engine::setLogSink({}); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    // Lines that contain `part`.
    [[nodiscard]] std::size_t count(const std::string& part) const {
        std::size_t n = 0;
        for (const auto& line : lines_) {
            n += line.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }

private:
    std::vector<std::string> lines_;
};
