#include "platform/launch/detached_process.h"

#include <algorithm>
#include <cstring>

#if !defined(__EMSCRIPTEN__)
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace dh {

#if defined(__EMSCRIPTEN__)

bool DetachedProcessLauncher::Launch(const std::vector<std::string>&, std::string& error) {
    error = "this platform cannot start programs";
    return false;
}

void DetachedProcessLauncher::ReapFinished() {}

#else

bool DetachedProcessLauncher::Launch(const std::vector<std::string>& argv, std::string& error) {
    ReapFinished();
    if (argv.empty()) {
        error = "no program given";
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // posix_spawnp rather than fork: safe beside the audio and window threads, and glibc reports a
    // missing program here (elsewhere the child just exits with 127 and is reaped later).
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        error = std::string("cannot start ") + argv[0] + ": " + std::strerror(rc);
        return false;
    }
    children_.push_back(pid);
    return true;
}

void DetachedProcessLauncher::ReapFinished() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || r < 0;  // exited, or not ours to wait for any more
    });
}

#endif

}  // namespace dh
