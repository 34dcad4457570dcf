#include "engine/device/Application.h"

#include <SDL_filesystem.h>
#include <SDL_platform.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Kelvo {
namespace {

std::filesystem::path UsualDataFolder(const std::string& programName)
{
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, programName.c_str()), SDL_free);
    return folder ? folder.get() : "." + programName;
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
