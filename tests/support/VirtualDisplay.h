#pragma once

#include "support/ChildProcess.h"

namespace Testing {

/// Sets an environment variable for as long as it lives.
class EnvironmentOverride
{
public:
    EnvironmentOverride(std::string variable, const std::string& value);
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;
    ~EnvironmentOverride();

private:
    std::string name;
    std::optional<std::string> previous;
};

/// An X server of 1280 by 1024 pixels, without a window manager. While it lives, windows of this process and of its
/// children open there, so declare it before the `TestRun`.
class VirtualDisplay
{
public:
    VirtualDisplay();

    /// Runs an xdotool command line and returns what it printed, without the last line break. In it, %1 is the
    /// window that is showing: "mousemove --window %1 10 20 click 1" clicks 10 from its left and 20 from its top.
    /// The events arrive a little later, so step the engine inside `Eventually`.
    std::string Do(const std::string& commands) const;

private:
    ChildProcess server;
    EnvironmentOverride display;
    EnvironmentOverride driver{"SDL_VIDEODRIVER", "x11"};
};

} // namespace Testing
