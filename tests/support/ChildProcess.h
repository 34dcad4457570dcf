#pragma once

#include "support/TempFolder.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// Asks again and again until `condition` holds. False when that takes longer than any busy machine would need.
bool Eventually(const std::function<bool()>& condition);

/// Another program, run in an empty folder of its own. It never outlives this object or the test.
class ChildProcess
{
public:
    /// The program is looked for on the path. Begin with "env" to change its environment.
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    int Id() const { return id; }
    void Signal(int signal) const;
    /// Its exit status, or minus the signal that ended it. One that hangs is killed.
    int Wait();

    const std::filesystem::path& Folder() const { return folder.Path(); }
    /// What it has written so far.
    std::string StandardOutput() const;
    std::string StandardError() const;

private:
    bool HasEnded();

    TempFolder folder;
    int id = 0;
    std::optional<int> status;
};

} // namespace Testing
