#pragma once

#include "base/Describe.h"
#include "engine/EngineOptions.h"
#include "engine/EnginePart.h"

#include <cstdlib>

namespace Kelvo {

/// The content of "settings/Application".
struct ApplicationSettings
{
    std::string version = "0";
    std::string identifier;
    std::string firstScene;
};
BOOST_DESCRIBE_STRUCT(ApplicationSettings, (), (version, identifier, firstScene))

/// What is known about this run and the machine that it is on.
class Application : public EnginePart<Application>
{
public:
    Application(const EngineOptions& options, std::filesystem::path dataFolder, ApplicationSettings settings);

    /// The one that `options` name, else the user's usual one for the program.
    static std::filesystem::path DataFolderFor(const EngineOptions& options);

    static const ApplicationSettings& Settings() { return Current().settings; }
    static std::string PlatformName();
    static bool IsEditor() { return Current().editor; }
    static bool IsMobile() { return Current().mobile; }

    /// Where things are kept between runs. It may not exist yet, and may not be writable.
    static const std::filesystem::path& DataFolder() { return Current().dataFolder; }

    static int TargetFrameRate() { return Current().targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond);

    /// How many processors this process may run on, which is also what a software renderer spreads its work over.
    static int ProcessorCount();

    /// Hands freed memory back to the system.
    static void ReclaimMemory();

    /// Ends the run after this frame. A failure is not overruled by a later normal quit.
    static void Quit(int status = EXIT_SUCCESS);
    static bool IsQuitting() { return Current().quitting; }
    static int ExitStatus() { return Current().exitStatus; }

private:
    ApplicationSettings settings;
    std::filesystem::path dataFolder;
    bool editor;
    bool mobile;
    int targetFrameRate = 30;
    bool quitting = false;
    int exitStatus = EXIT_SUCCESS;
};

} // namespace Kelvo
