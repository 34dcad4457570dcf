#pragma once

#include "engine/Engine.h"
#include "engine/content/Registry.h"
#include "engine/device/Input.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Testing {

std::filesystem::path ShippedContent();

/// A real engine for one test: headless, repeatable, with no scene and an empty data folder. Files are looked for
/// among those that the test writes, then in tests/content, then in the shipped content. Any error in the log that
/// the test does not take fails it.
class TestRun
{
public:
    using Register = std::function<void(Kelvo::Registry&)>;

    /// Not started yet, so that `options` can still be changed and files written.
    TestRun();
    explicit TestRun(const Register& registerPackages) : TestRun() { Start(registerPackages); }

    /// Quits the earlier run, if there is one. The data folder stays.
    void Start(const Register& registerPackages = [](Kelvo::Registry&) {});
    void Quit() { engine.reset(); }
    Kelvo::Engine& GetEngine() { return Zorva::Require(engine, "The engine"); }

    /// `path` has no ending. A file that has been loaded is not read again.
    void Write(const std::string& path, std::string_view json) const { content.Write(path + ".json", json); }
    /// Instantiates a tree that is given as JSON.
    Kelvo::Object& Spawn(std::string_view json);

    /// Nothing is drawn unless a screenshot has been requested.
    void Step(int frames = 1);
    void StepFor(float seconds);
    /// False if `seconds` of game time pass first.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Posts a mouse event, or one of the first finger on a mobile platform. It shows in the next frame.
    void Point(Kelvo::PointerAction action, Kelvo::Vec2 screenPoint);
    /// Presses and releases, and runs the two frames that this takes.
    void Click(Kelvo::Vec2 screenPoint);

    LogCapture log;
    TempFolder content;
    TempFolder data;
    Kelvo::EngineOptions options;
    float frameSeconds = 1.0f / 60;

private:
    std::unique_ptr<Kelvo::Engine> engine;
    int spawned = 0;
};

} // namespace Testing
