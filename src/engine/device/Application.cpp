#include "engine/device/Application.h"

#include <SDL_platform.h>

#ifdef __GLIBC__
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <thread>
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

int Application::ProcessorCount()
{
    // The machine may have more than the process is held to, by taskset or a container's limits.
    if (cpu_set_t allowed; sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(CPU_COUNT(&allowed), 1);
    return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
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
