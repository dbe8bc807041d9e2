// Process: runs an external program (text2wave, sox, lame) with an argument vector, no shell, so
// file names with spaces and quotes pass through untouched. Scratch files go in a private folder.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// True when the program ran and exited with status 0; otherwise says why on stderr.
[[nodiscard]] bool runProgram(const std::vector<std::string>& argv);

// A scratch folder of its own, removed with everything in it when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] bool ok() const { return !path_.empty(); }
    [[nodiscard]] std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace assetgen
