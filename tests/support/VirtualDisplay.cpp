#include "support/VirtualDisplay.h"

#include "base/Errors.h"

#include <cstdlib>
#include <iterator>
#include <sstream>

namespace Testing {
namespace {

/// The server picks a free number, and prints it once it takes clients.
std::string AddressOf(const ChildProcess& server)
{
    if (!Eventually([&] { return server.StandardOutput().ends_with('\n'); }))
        throw Zorva::IoError("Xvfb did not start: " + server.StandardError());
    return ":" + std::to_string(std::stoi(server.StandardOutput()));
}

} // namespace

EnvironmentOverride::EnvironmentOverride(std::string variable, const std::string& value) : name(std::move(variable))
{
    if (const char* old = std::getenv(name.c_str()))
        previous = old;
    setenv(name.c_str(), value.c_str(), true);
}

EnvironmentOverride::~EnvironmentOverride()
{
    previous ? setenv(name.c_str(), previous->c_str(), true) : unsetenv(name.c_str());
}

// Without -noreset the server turns clients away for a moment whenever the last one has left.
VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}),
      display("DISPLAY", AddressOf(server))
{
}

std::string VirtualDisplay::Do(const std::string& commands) const
{
    std::istringstream words("xdotool search --sync --onlyvisible --name . " + commands);
    ChildProcess tool({std::istream_iterator<std::string>(words), {}});
    if (tool.Wait() != 0)
        throw Zorva::IoError("xdotool failed at " + commands + ": " + tool.StandardError());
    const std::string printed = tool.StandardOutput();
    return printed.substr(0, printed.rfind('\n'));
}

} // namespace Testing
