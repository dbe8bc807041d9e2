// Job: one independent piece of generation (usually one manifest entry and its companions).
#pragma once

#include <functional>
#include <string>

namespace assetgen {

struct Job {
    std::string name;          // for messages
    std::function<bool()> run; // false on failure (the job has printed why)
};

} // namespace assetgen
