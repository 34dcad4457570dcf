#include "engine/device/Application.h"

#include <SDL_platform.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Kelvo {
namespace {

/// The desktop's rules count a relative or empty XDG_DATA_HOME as unset. The library would take it as it is, and keep
/// the saves below whatever folder the game was started from, or at the root of the file system.
std::filesystem::path UsualDataFolder(const std::string& programName)
{
    const char* base = std::getenv("XDG_DATA_HOME");
    if (base && std::filesystem::path(base).is_absolute())
        return std::filesystem::path(base) / programName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / programName;
    return "." + programName;
}

} // namespace

Application::Application(const EngineOptions& options, std::filesystem::path folder,
                         ApplicationSettings applicationSettings)
    : settings(std::move(applicationSettings)),
      dataFolder(std::move(folder)),
      editor(options.editor),
      mobile(options.mobile)
{
}

std::filesystem::path Application::DataFolderFor(const EngineOptions& options)
{
    return options.dataFolder.empty() ? UsualDataFolder(options.programName) : options.dataFolder;
}

std::string Application::PlatformName()
{
    return SDL_GetPlatform();
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    if (framesPerSecond < 1)
        throw Zorva::ArgumentError("The target frame rate must be positive");
    Current().targetFrameRate = framesPerSecond;
}

void Application::ReclaimMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Application::Quit(int status)
{
    Current().quitting = true;
    if (status != EXIT_SUCCESS)
        Current().exitStatus = status;
}

} // namespace Kelvo
