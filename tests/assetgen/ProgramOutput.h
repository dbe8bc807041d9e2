// ProgramOutput: runs a program with an argument vector (no shell, so names with blanks and
// quotes pass untouched) and returns what it wrote on standard output. Its standard error is
// dropped: the recogniser logs there at length.
#pragma once

#include <string>
#include <vector>

namespace snuggle_test {

struct ProgramResult {
    bool succeeded = false; // ran and exited with status 0
    std::string output;
};

[[nodiscard]] ProgramResult runProgramForOutput(const std::vector<std::string>& argv);

} // namespace snuggle_test
