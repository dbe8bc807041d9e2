/*
 * Spawns a child whose standard output is a pipe, reads that pipe to its end and only then
 * collects the exit status. The order matters: a child that fills the pipe blocks until someone
 * reads, so waiting first could hang.
 */
#include "tests/assetgen/ProgramOutput.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace snuggle_test {

ProgramResult runProgramForOutput(const std::vector<std::string>& argv)
{
    ProgramResult result;
    int pipeEnds[2];
    // Close-on-exec keeps the raw pipe ends out of the child; the copy that dup2 makes lacks the
    // flag and survives as its standard output.
    if (argv.empty() || pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const auto& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, read would never report end of file.
    close(pipeEnds[1]);
    if (spawned == 0) {
        char buffer[4096];
        for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
            if (n > 0) {
                result.output.append(buffer, static_cast<std::size_t>(n));
            } else if (errno != EINTR) {
                break;
            }
        }
        int status = 0;
        pid_t waited = 0;
        // A signal may interrupt the wait, so it is repeated until the child is reaped.
        while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
        }
        result.succeeded = waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    close(pipeEnds[0]);
    return result;
}

} // namespace snuggle_test
