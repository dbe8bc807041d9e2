/*
 * Starts a child process and waits for it to end, and manages a temporary folder tied to an
 * object's lifetime. Failures are printed here and reported through the result or ok(), not
 * thrown.
 */
#include "tools/assetgen/driver/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace assetgen {

bool runProgram(const std::vector<std::string>& argv)
{
    if (argv.empty()) {
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& arg : argv) {
        // Borrows the strings of `argv`, which outlive the call; the null added below ends the
        // list.
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ);
    if (spawned != 0) {
        std::cerr << "assetgen: cannot run " << argv[0] << ": " << std::strerror(spawned) << "\n";
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait, so EINTR means try again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            std::cerr << "assetgen: lost " << argv[0] << ": " << std::strerror(errno) << "\n";
            return false;
        }
    }
    // Death by a signal counts as failure too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "assetgen: " << argv[0] << " failed (status " << status << ")\n";
        return false;
    }
    return true;
}

ScratchFolder::ScratchFolder()
{
    std::error_code error;
    // mkdtemp replaces the X's in place, so `pattern` then holds the real name. On failure path_
    // stays empty, and callers must check ok() before using file().
    std::string pattern = (std::filesystem::temp_directory_path(error) / "assetgen-XXXXXX").string();
    if (error || mkdtemp(pattern.data()) == nullptr) {
        std::cerr << "assetgen: cannot make a scratch folder\n";
        return;
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    if (!path_.empty()) {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
}

} // namespace assetgen
