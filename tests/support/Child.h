#pragma once

// Runs a piece of a test in a forked child, for what must not touch the test process itself:
// resource limits, a changed user, or a call that might hang.

#include <csignal>
#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace varnhold::testing {

struct ChildResult {
    bool Exited = false;   // ended by itself, not by a signal or the time limit
    int Status = -1;       // its exit status when it did
    bool TimedOut = false; // still running after the time limit, and killed
    std::string Describe() const
    {
        if (TimedOut)
            return "the child was still running at the time limit";
        if (!Exited)
            return "the child was killed by a signal";
        return "the child exited with " + std::to_string(Status);
    }
};

// body returns the child's exit status: 0 for success, anything else names what went wrong.
inline ChildResult RunInChild(const std::function<int()>& body, int seconds = 30)
{
    const pid_t pid = fork();
    if (pid == 0) {
        int status = 99;
        try {
            status = body();
        } catch (...) {
            status = 98;
        }
        _exit(status);
    }
    ChildResult result;
    if (pid < 0)
        return result;
    int status = 0;
    for (int waited = 0; waited < seconds * 20; ++waited) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            result.Exited = WIFEXITED(status);
            result.Status = result.Exited ? WEXITSTATUS(status) : -1;
            return result;
        }
        usleep(50 * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    result.TimedOut = true;
    return result;
}

} // namespace varnhold::testing
