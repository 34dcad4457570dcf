#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Mixer.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/DebugOverlay.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/content/Registry.h"
#include "engine/content/Scenes.h"
#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/device/StoredSettings.h"
#include "engine/device/Window.h"
#include "engine/landscape/Register.h"
#include "engine/math/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"

#include <chrono>
#include <random>
#include <thread>

namespace Kelvo {

/// A part may use those above it from its constructor and destructor.
struct Engine::Parts
{
    explicit Parts(EngineOptions engineOptions) : options(std::move(engineOptions)) {}

    ~Parts()
    {
        stage.Clear();
        registry.afterLastScene.Raise();
    }

    EngineOptions options;
    /// Before anything opens or is written, so that a second run on the same data folder stops at once, and after
    /// everything that writes there is gone.
    std::filesystem::path dataFolder = Application::DataFolderFor(options);
    FolderClaim dataFolderClaim{dataFolder};
    Time time;
    Random random{options.seed ? *options.seed : std::random_device()()};
    Input input;
    Screen screen{options.windowSize};
    std::unique_ptr<Window> window = options.headless ? nullptr : std::make_unique<Window>(options);
    Mixer mixer{options};

    Registry registry;
    Content content{options.contentFolders};
    Application application{options, dataFolder, LoadSettings<ApplicationSettings>("Application")};
    StoredSettings storedSettings{Application::DataFolder()};
    Layers layers{LoadSettings<LayerSettings>("Layers")};
    PhysicsWorld physics{LoadSettings<PhysicsSettings>("Physics")};
    QualityLevels quality{LoadSettings<QualitySettings>("Quality")};
    std::unique_ptr<Renderer> renderer = window ? std::make_unique<Renderer>() : nullptr;
    Canvases canvases;
    DebugOverlay debugOverlay;
    PointerRouter pointerRouter;
    std::unique_ptr<Painter> painter = window ? std::make_unique<Painter>() : nullptr;
    Navigation navigation;
    Animators animators;

    Stage stage;
    Scenes scenes{options.repeatable};
};

namespace {

/// How long an unseen window waits for events before it asks whether to go on.
constexpr float OutOfSightWait = 0.1f;

void RegisterOwnClasses(Registry& registry)
{
    Renderer::RegisterClasses(registry);
    RegisterLandscape(registry);
    RegisterCanvasClasses(registry);
    RegisterNavigation(registry);
    registry.Classes<Animator>();
    registry.Classes<SoundSource, Camera>();
    PhysicsWorld::RegisterClasses(registry);
}

std::string FirstScene(const EngineOptions& options)
{
    if (!options.firstScene && Application::Settings().firstScene.empty())
        Place{.file = "settings/Application.json"}.Fail("firstScene", "the file is missing or names no scene");
    return options.firstScene.value_or(Application::Settings().firstScene);
}

} // namespace

Engine::Engine(const EngineOptions& options, const std::function<void(Registry&)>& registerPackages)
    : parts(std::make_unique<Parts>(options))
{
    RegisterOwnClasses(parts->registry);
    registerPackages(parts->registry);

    parts->registry.beforeFirstScene.Raise();
    if (std::string scene = FirstScene(options); !scene.empty())
        Scenes::Load(std::move(scene));
    parts->scenes.Update();
    parts->registry.afterFirstScene.Raise();
}

Engine::~Engine()
{
    PresentAwaited();
    parts->stage.AnnounceQuit();
}

void Engine::Step(float seconds, Drawing drawing)
{
    Parts& the = *parts;
    the.time.BeginFrame(seconds);
    if (the.window)
    {
        the.window->PollEvents();
        ShowAgainIfExposed();
    }
    the.input.BeginFrame();
    the.pointerRouter.Route();

    the.stage.RunStartHooks();
    while (the.time.TakePhysicsStep())
    {
        the.stage.RunPhysicsStepHooks();
        the.physics.Step();
    }
    the.physics.ShowBodies();

    the.stage.RunFrameHooks();
    the.navigation.Update(Time::Delta());
    the.animators.Update(Time::Delta());
    the.stage.RunAfterFrameHooks();
    the.animators.PoseLatecomers();
    the.debugOverlay.RunPass();

    // A frame that is skipped leaves the one that waits nothing to overlap with.
    if (the.window && (drawing == Drawing::Draw || !screenshotFile.empty()))
        Draw();
    else
        PresentAwaited();
    the.mixer.Update();

    the.stage.DestroyDoomed();
    the.scenes.Update();
}

void Engine::Draw()
{
    Renderer& renderer = *parts->renderer;
    const bool late = Quality::Current().presentLate;
    // A frame that waits goes into the window just before its swap: a software driver sizes the window's buffers at
    // their first use after a swap. One of another size than the window's would fill only a part of it, so it is
    // dropped.
    const bool lastFrameFits = std::exchange(awaitingPresent, std::nullopt) == Screen::Size();
    renderer.Draw();
    // A software renderer fills the last frame's pixels on threads of its own, and a swap waits until they are all
    // done. Presenting it only now lets that overlap with working out the corners of this frame's world.
    if (lastFrameFits)
    {
        renderer.PutFrameInWindow();
        Present();
    }
    renderer.Show(late);

    Painter& painter = *parts->painter;
    painter.Begin();
    parts->canvases.Draw(painter);
    parts->debugOverlay.Draw(painter);
    painter.End();

    // Waiting would leave a new window black, or a window of a new size with an old picture, for one more frame.
    if (late && shownSize == Screen::Size() && screenshotFile.empty())
    {
        awaitingPresent = keptSize = Screen::Size();
        renderer.Flush();
        return;
    }
    keptSize = late ? std::optional(Screen::Size()) : std::nullopt;
    if (late)
        renderer.PutFrameInWindow();
    if (!screenshotFile.empty())
        parts->window->SavePicture(std::exchange(screenshotFile, {}));
    Present();
}

void Engine::PresentAwaited()
{
    if (std::exchange(awaitingPresent, std::nullopt) != Screen::Size())
        return;
    parts->renderer->PutFrameInWindow();
    Present();
}

/// A window that is shown again, or uncovered, has lost what it showed there, and would be black until the next frame
/// is drawn. The last frame is at hand in its picture as long as it fits. Whether the next frame waits is left as it
/// was: the window shows an old picture.
void Engine::ShowAgainIfExposed()
{
    if (!parts->window->TakeExposure() || !Quality::Current().presentLate || keptSize != Screen::Size())
        return;
    if (awaitingPresent)
        return PresentAwaited();
    parts->renderer->PutFrameInWindow();
    parts->window->Present();
    ++framesPresented;
}

void Engine::Present()
{
    parts->window->Present();
    shownSize = Screen::Size();
    ++framesPresented;
}

void Engine::RunInRealTime(const std::function<bool()>& goOn)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!Application::IsQuitting() && goOn())
    {
        if (parts->window && parts->window->IsOutOfSight())
        {
            HoldOutOfSight();
            // The time spent out of sight is no part of any frame.
            previous = due = Clock::now();
            continue;
        }

        const Clock::time_point now = Clock::now();
        Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());

        // A swap may not wait for the display. Time that was lost is not made up for with a burst of frames.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / Application::TargetFrameRate(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Engine::HoldOutOfSight()
{
    // As a phone suspends an app in the background, nothing moves while nobody can see it, and nothing is drawn. A
    // window that comes back has lost its picture, so its first frame is presented at once.
    PresentAwaited();
    shownSize.reset();
    parts->window->AwaitEvents(OutOfSightWait);
    ShowAgainIfExposed();
}

void Engine::RequestScreenshot(std::filesystem::path file)
{
    if (!parts->window)
        throw Zorva::InvalidOperationError("A screenshot takes a window");
    screenshotFile = std::move(file);
}

} // namespace Kelvo
