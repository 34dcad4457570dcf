#pragma once

#include "engine/EngineOptions.h"

#include <functional>
#include <memory>
#include <optional>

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

    /// Runs frames by the clock, at the target frame rate, for as long as `goOn` says so and nobody quits. While the
    /// window is minimised or hidden no frame runs and the clock stands still, but `goOn` is still asked now and then.
    void RunInRealTime(const std::function<bool()>& goOn);

    /// The next frame is drawn in any case and written to `file` as a PNG. It takes a window.
    void RequestScreenshot(std::filesystem::path file);

    /// As the quality level says, a frame reaches the window at once or with the next one that is drawn or skipped.
    int FramesPresented() const { return framesPresented; }

private:
    struct Parts;

    void Draw();
    void PresentAwaited();
    void ShowAgainIfExposed();
    void Present();
    void HoldOutOfSight();

    std::unique_ptr<Parts> parts;
    std::filesystem::path screenshotFile;
    /// The size of the frame that waits to be presented, if one does.
    std::optional<Int2> awaitingPresent;
    /// The size of the frame that the window shows; none while it shows nothing that was drawn.
    std::optional<Int2> shownSize;
    /// The size of the last frame, if it was put together in a picture of its own, which still holds it.
    std::optional<Int2> keptSize;
    int framesPresented = 0;
};

} // namespace Kelvo
