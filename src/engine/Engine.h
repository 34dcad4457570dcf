#pragma once

#include "engine/EngineOptions.h"

#include <functional>
#include <memory>

namespace Kelvo {

class Registry;

/// Owns everything of one run. Making it opens the devices, runs the start-up hooks and loads the first scene;
/// destroying it is a normal quit, with every hook. Only one can exist at a time.
class Engine
{
public:
    Engine(const EngineOptions& options, const std::function<void(Registry&)>& registerPackages);
    ~Engine();

    enum class Drawing
    {
        Skip,
        Draw
    };

    /// Runs one frame that lasts `seconds`.
    void Step(float seconds, Drawing drawing = Drawing::Draw);

    /// Runs frames by the clock, at the target frame rate, for as long as `goOn` says so and nobody quits.
    void RunInRealTime(const std::function<bool()>& goOn);

    /// The next frame is drawn in any case and written to `file` as a PNG. It takes a window.
    void RequestScreenshot(std::filesystem::path file);

    /// Each frame reaches the window once the world of the next one has been drawn.
    int FramesPresented() const { return framesPresented; }

private:
    struct Parts;

    void Draw();

    std::unique_ptr<Parts> parts;
    std::filesystem::path screenshotFile;
    bool frameAwaitsPresent = false;
    int framesPresented = 0;
};

} // namespace Kelvo
