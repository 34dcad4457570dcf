#include "support/VirtualDisplay.h"

#include "base/Errors.h"

#include <cstdlib>
#include <iterator>
#include <sstream>

// Last, for its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Testing {
namespace {

/// The server picks a free number, and prints it once it takes clients.
std::string AddressOf(const ChildProcess& server)
{
    if (!Eventually([&] { return server.StandardOutput().ends_with('\n'); }))
        throw Zorva::IoError("Xvfb did not start: " + server.StandardError());
    return ":" + std::to_string(std::stoi(server.StandardOutput()));
}

/// Xlib's default ends the process on any error, such as asking for the picture of a window that is not mapped.
int IgnoreError(Display* /*server*/, XErrorEvent* /*error*/)
{
    return 0;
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
    return Run("search --sync --onlyvisible --name . " + commands);
}

std::string VirtualDisplay::Run(const std::string& commands) const
{
    std::istringstream words("xdotool " + commands);
    ChildProcess tool({std::istream_iterator<std::string>(words), {}});
    if (tool.Wait() != 0)
        throw Zorva::IoError("xdotool failed at " + commands + ": " + tool.StandardError());
    const std::string printed = tool.StandardOutput();
    return printed.substr(0, printed.rfind('\n'));
}

Picture VirtualDisplay::Look(const std::string& window) const
{
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> server(XOpenDisplay(nullptr), XCloseDisplay);
    if (!server)
        throw Zorva::IoError("Cannot reach the X server");
    XSetErrorHandler(IgnoreError);

    const ::Window id = std::stoul(window);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(server.get(), id, &attributes) == 0 || attributes.map_state != IsViewable)
        return {};
    const auto free = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(free)> image(
        XGetImage(server.get(), id, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap), free);
    if (!image)
        return {};

    Picture picture{attributes.width, attributes.height};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(XGetPixel(image.get(), x, y) & 0xFFFFFF);
    return picture;
}

} // namespace Testing
