// Inputs: the files the generator read (manifest, fonts, override art), collected from every
// job thread and written as a Makefile depfile so the build reruns the generator when one changes.
#pragma once

#include <mutex>
#include <set>
#include <string>

namespace assetgen {

class Inputs {
public:
    void add(const std::string& path);
    // "target: input input ..." with spaces escaped; false (logged) when it cannot be written.
    [[nodiscard]] bool writeDepfile(const std::string& depfilePath, const std::string& target) const;

private:
    mutable std::mutex mutex_;
    std::set<std::string> paths_;
};

} // namespace assetgen
