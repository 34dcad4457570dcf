/*
 * Drives an engine by hand: Start builds it, Spawn feeds it JSON by way of a file, and the Step
 * methods advance it in fixed frames without drawing.
 */
#include "support/TestRun.h"

#include "engine/scene/Time.h"

namespace Testing {

using namespace Kelvo;

std::filesystem::path ShippedContent()
{
    return ZORVA_ROOT "/content";
}

TestRun::TestRun()
    : options{.contentFolders = {content.Path(), ZORVA_ROOT "/tests/content", ShippedContent()},
              .dataFolder = data.Path(),
              .firstScene = "",
              .headless = true,
              .repeatable = true,
              .seed = 1}
{
}

void TestRun::Start(const Register& registerPackages)
{
    // The assignment alone would build the new engine while the old one still lives.
    Quit();
    engine = std::make_unique<Engine>(options, registerPackages);
}

Object& TestRun::Spawn(std::string_view json)
{
    // Each call needs a new name, because a file that has been loaded is not read again.
    const std::string path = "Spawned" + std::to_string(++spawned);
    Write(path, json);
    return Instantiate(Content::LoadTemplate(path));
}

void TestRun::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        GetEngine().Step(frameSeconds, Engine::Drawing::Skip);
}

void TestRun::StepFor(float seconds)
{
    // Rounds to whole frames: 0.2 seconds at 1/60 each are 12.
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool TestRun::StepUntil(const std::function<bool()>& condition, float seconds)
{
    const double end = Time::Now() + seconds;
    // Checked before the time, so a condition met by the last frame still counts.
    while (!condition())
    {
        if (Time::Now() >= end)
            return false;
        Step();
    }
    return true;
}

void TestRun::Point(PointerAction action, Vec2 screenPoint)
{
    if (options.mobile)
        Input::Current().PostTouch(0, action, screenPoint);
    else
        Input::Current().PostMouse(action, screenPoint);
}

void TestRun::Click(Vec2 screenPoint)
{
    Point(PointerAction::Press, screenPoint);
    Point(PointerAction::Release, screenPoint);
    Step(2);
}

} // namespace Testing
