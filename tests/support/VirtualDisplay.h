#pragma once

#include "support/ChildProcess.h"

#include <cstdint>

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

/// What a window shows, row by row from its top left, as 0xRRGGBB.
struct Picture
{
    std::uint32_t At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// An X server of 1280 by 1024 pixels, without a window manager. While it lives, windows of this process and of its
/// children open there, so declare it before the `TestRun`.
class VirtualDisplay
{
public:
    VirtualDisplay();

    /// Runs an xdotool command line and returns what it printed, without the last line break. In it, %1 is the
    /// window that is showing: "mousemove --window %1 10 20 click 1" clicks 10 from its left and 20 from its top.
    /// The events arrive a little later, so step the engine inside `Eventually`. With no commands it returns the
    /// window's number.
    std::string Do(const std::string& commands) const;
    /// The same without looking for the window first, which %1 cannot do once it is hidden: use its number instead.
    std::string Run(const std::string& commands) const;

    /// What the server shows of the window with this number. Empty while it is hidden.
    Picture Look(const std::string& window) const;

private:
    ChildProcess server;
    EnvironmentOverride display;
    EnvironmentOverride driver{"SDL_VIDEODRIVER", "x11"};
};

} // namespace Testing
