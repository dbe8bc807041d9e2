// LogCapture: collects the engine's log lines for the lifetime of the object.
#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace enginetest {

class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
};

} // namespace enginetest
