#pragma once
// Starts a program without a shell and without waiting for it. Finished children are reaped
// without blocking on later launches (and when the launcher goes away), so none linger as zombies
// for long and the frame never waits.

#include <sys/types.h>
#include <string>
#include <vector>

namespace dh {

class DetachedProcessLauncher {
  public:
    DetachedProcessLauncher() = default;
    DetachedProcessLauncher(const DetachedProcessLauncher&) = delete;
    DetachedProcessLauncher& operator=(const DetachedProcessLauncher&) = delete;
    ~DetachedProcessLauncher() { ReapFinished(); }

    // argv[0] is looked up on PATH; each element reaches the program as one argument, unparsed.
    // False with `error` set when the program could not be started.
    bool Launch(const std::vector<std::string>& argv, std::string& error);
    // Collects children that have exited; never blocks.
    void ReapFinished();
    size_t runningCount() const { return children_.size(); }

  private:
    std::vector<pid_t> children_;
};

}  // namespace dh
