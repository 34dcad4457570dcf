#include "analytics/ZorvaAnalytics.h"
#include "app/Options.h"
#include "app/Packages.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "engine/device/MessageBox.h"
#include "engine/device/Window.h"

#include <atomic>
#include <csignal>

namespace App {
namespace {

using Kelvo::Application;
using Kelvo::Engine;

constexpr float FixedFrame = 1.0f / 60;

std::atomic<bool> interrupted = false;

void QuitOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { interrupted = true; });
}

int Run(const Options& options)
try
{
    Zorva::ZorvaAnalytics::ZorvaAnalytics::OverrideBaseAddress(options.analyticsUrl);
    Engine engine(options.engine, RegisterPackages);

    if (options.frames)
    {
        for (int frame = 1; frame < *options.frames && !interrupted && !Application::IsQuitting(); ++frame)
            engine.Step(FixedFrame, Engine::Drawing::Skip);
    }
    else
    {
        engine.RunInRealTime([] { return !interrupted; });
    }

    // The last frame is the one that a screenshot shows.
    if (!options.screenshot.empty())
        engine.RequestScreenshot(options.screenshot);
    if (Application::ExitStatus() == EXIT_SUCCESS && (options.frames || !options.screenshot.empty()))
        engine.Step(FixedFrame);
    return Application::ExitStatus();
}
catch (const Kelvo::FolderInUseError& failure)
{
    // Two copies would each write their own progress over the other's.
    const std::string message = fmt::format("{} is already running and keeps its saves in {}. Close it first, or "
                                            "start this copy with another --data-dir.",
                                            options.engine.windowTitle, failure.folder.string());
    Zorva::Log::Error("{}", message);
    // Started from the desktop, nobody reads the log. A run without a player must not wait for a click, and with
    // nothing to save a signal may end the wait at once.
    if (!options.engine.headless && !options.frames)
    {
        for (const int signal : {SIGINT, SIGTERM})
            std::signal(signal, SIG_DFL);
        Kelvo::ShowMessageBox(options.engine.windowTitle, message);
    }
    return EXIT_FAILURE;
}

} // namespace
} // namespace App

int main(int argc, char** argv)
{
    try
    {
        const auto parsed = App::ParseOptions(argc, argv);
        if (const auto* status = std::get_if<App::ExitStatus>(&parsed))
            return status->value;

        App::QuitOnSignals();
        return App::Run(std::get<App::Options>(parsed));
    }
    catch (const Kelvo::DisplayError& failure)
    {
        Zorva::Log::Error("Cannot open a window: {}. Use --headless to run without one.", failure.what());
    }
    catch (const std::exception& failure)
    {
        Zorva::Log::Error("{}", failure.what());
    }
    return EXIT_FAILURE;
}
