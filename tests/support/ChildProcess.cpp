/*
 * Starts a program with fork and exec in a temporary folder, sends its output to files there and
 * collects its exit status. The status is stored once, and from then on no signal is sent, as the
 * system may have given the id to another process. Destruction asks the program to end and then
 * waits for it.
 */
#include "support/ChildProcess.h"

#include "base/Errors.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace Testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* OutputFile = "standard-output";
constexpr const char* ErrorFile = "standard-error";
constexpr int CannotRun = 127;

/// Runs between `fork` and `exec`, where nothing may allocate.
[[noreturn]] void Become(char* const* arguments, const char* folder)
{
    // The kernel sends this signal when the parent goes, so a crashed test does not leave the
    // program running.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (chdir(folder) == 0)
    {
        // The copy made by `dup2` stays open across exec, while the descriptor it came from is
        // closed.
        dup2(open(OutputFile, O_WRONLY | O_CREAT | O_CLOEXEC, 0600), STDOUT_FILENO);
        dup2(open(ErrorFile, O_WRONLY | O_CREAT | O_CLOEXEC, 0600), STDERR_FILENO);
        execvp(arguments[0], arguments);
    }
    _exit(CannotRun);
}

std::string Read(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace

bool Eventually(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

ChildProcess::ChildProcess(std::vector<std::string> command)
{
    // Built before the fork because the child may not allocate. The pointers lead into `command`,
    // which must stay unchanged until exec.
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    id = fork();
    if (id < 0)
        throw Zorva::IoError("Cannot start " + command.front());
    if (id == 0)
        Become(arguments.data(), Folder().c_str());
}

ChildProcess::~ChildProcess()
{
    Signal(SIGTERM);
    Wait();
}

void ChildProcess::Signal(int signal) const
{
    if (!status)
        kill(id, signal);
}

int ChildProcess::Wait()
{
    // Each round lasts about a minute before the program is killed.
    while (!Eventually([&] { return HasEnded(); }))
        Signal(SIGKILL);
    return *status;
}

bool ChildProcess::HasEnded()
{
    // `waitpid` gives 0 while the program runs. Exit status 3 is stored as 3, an end by SIGKILL as
    // -9.
    if (int outcome = 0; !status && waitpid(id, &outcome, WNOHANG) != 0)
        status = WIFEXITED(outcome) ? WEXITSTATUS(outcome) : -WTERMSIG(outcome);
    return status.has_value();
}

std::string ChildProcess::StandardOutput() const
{
    return Read(Folder() / OutputFile);
}

std::string ChildProcess::StandardError() const
{
    return Read(Folder() / ErrorFile);
}

} // namespace Testing
