#pragma once

#include "base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Testing {

/// Collects the log for as long as it lives. An error that the test has not taken by then fails the test.
class LogCapture
{
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// Every message so far, of any level.
    std::vector<std::string> Lines() const;
    std::vector<std::string> Warnings() const;

    /// The errors since the last call.
    std::vector<std::string> TakeErrors();

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    Zorva::Log::Sink previous;
};

} // namespace Testing
