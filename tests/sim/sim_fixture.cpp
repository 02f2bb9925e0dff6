/*
 * Gives the tests scratch folders, trace readers and two ways to run the simulator: Parse builds
 * options for a run inside the test, and RunProgram starts the real executable. A child process
 * goes through Spawn, then WaitProgram, and its output is read from files once it has ended.
 * StartProgram leaves out the wait, so its caller must pass the pid to WaitProgram to collect the
 * child.
 */
#include "sim_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

extern char** environ;

namespace dh::sim::test {

ScratchDir::ScratchDir() {
    // mkdtemp overwrites the six X's in place, so it needs a writable string, which then holds the
    // new folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "duelhall-sim-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, which in a destructor would
    // end the test program.
    std::filesystem::remove_all(path_, ec);
}

std::string ScratchDir::Write(const std::string& name, const std::string& text) const {
    const auto file = path_ / name;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before its path is returned. A subfolder in the name must already exist.
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

// A missing file reads as empty text, which lets a test poll for a trace that has not been created
// yet.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<Json> TraceLines(const std::string& text) {
    std::vector<Json> lines;
    std::istringstream in(text);
    // A line cut off midway makes parse throw, so reading a trace also proves its lines whole.
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

std::vector<Json> RecordsOf(const std::vector<Json>& trace, const std::string& type) {
    std::vector<Json> out;
    for (const Json& r : trace)
        if (r["type"] == type) out.push_back(r);
    return out;
}

SimOptions Parse(const std::vector<std::string>& args) {
    std::string error;
    auto o = ParseOptions(args, error);
    EXPECT_TRUE(o.has_value()) << error;
    // Default options keep the test going after the recorded failure, without reading an empty
    // optional.
    return o.value_or(SimOptions{});
}

namespace {

int Status(int raw) {
    // Follows the shell's convention: death by SIGTERM (15) gives 143, the same as a program that
    // exits with 143 itself.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
}

int Spawn(const std::string& exe, const std::vector<std::string>& args, const std::string& outFile,
          const std::string& errFile) {
    std::vector<std::string> argv{exe};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    // These pointers lead into argv's strings, so argv must not change from here until the spawn.
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    // Returns an error number instead of setting errno, so the file actions can be released before
    // the check.
    const int failed = posix_spawn(&pid, raw[0], &files, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) throw std::runtime_error("cannot start " + exe);
    return pid;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& args) {
    return RunProgramAt(DUELHALL_SIM_EXE, args);
}

ProgramRun RunProgramAt(const std::string& exe, const std::vector<std::string>& args) {
    // Kept apart from the test's own folder, so captured output never counts among the files a
    // test checks there.
    ScratchDir io;
    ProgramRun run;
    run.status = WaitProgram(Spawn(exe, args, io / "out", io / "err"));
    run.out = ReadFile(io / "out");
    run.err = ReadFile(io / "err");
    return run;
}

int StartProgram(const std::vector<std::string>& args, const std::string& outFile) {
    return Spawn(DUELHALL_SIM_EXE, args, outFile, "/dev/null");
}

int WaitProgram(int pid) {
    int raw = 0;
    // A signal can interrupt the wait, which is then tried again; other errors, such as a pid
    // already collected, give -1.
    while (::waitpid(pid, &raw, 0) < 0)
        if (errno != EINTR) return -1;
    return Status(raw);
}

}  // namespace dh::sim::test
