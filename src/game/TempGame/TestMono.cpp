/*
 * Predicts the path of a body by stepping its motion forward, and shows it as a line while the
 * finger is down. OnFrame picks the starting velocity, SimulatePath fills the points, and Draw
 * hands them to the line renderer found in OnCreate.
 */
#include "game/TempGame/TestMono.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "input/FingerInput.h"

using namespace Kelvo;

namespace {

/// A body that is slower than this is shown as if it were thrown along the view.
constexpr float RestingSpeed = 0.1f;
constexpr float ThrowSpeed = 30;

/// A modulo such as 0.1 divides hardly any step count exactly.
constexpr int MostSteps = 1'000'000;

constexpr Color Magenta{1, 0, 1, 1};

} // namespace

void TestMono::OnCreate()
{
    lineRenderer = Owner().Get<Line>();
}

void TestMono::OnFrame()
{
    if (!Zorva::Input::FingerInput::Default().down)
        return;

    const bool resting = glm::length(rb->Velocity()) < RestingSpeed;
    SimulatePath(Owner(), resting ? Camera::Main().GetTransform().Forward() * ThrowSpeed : rb->Velocity(), rb->Drag());
}

void TestMono::SimulatePath(const Object& object, const Vec3& velocity, float drag)
{
    // Written as a negated comparison so that a NaN modulo is refused too.
    if (!(segmentStepModulo > 0) || maxSegmentCount < 1 || maxSegmentCount > MostSteps)
        throw Zorva::ArgumentError("segmentStepModulo and maxSegmentCount must be positive, and of a sensible size");

    constexpr float dt = Time::PhysicsStep;
    Vec3 position = object.GetTransform().Position();
    Vec3 move = velocity * dt;
    segments.resize(maxSegmentCount);
    segments[0] = position;
    numSegments = 1;
    for (int step = 0; numSegments < maxSegmentCount; ++step)
    {
        // Ends a loop in which the modulo matches too few steps to fill the points.
        if (step == MostSteps)
            throw Zorva::ArgumentError("segmentStepModulo divides too few step counts");

        // The move is a distance per step, not a velocity, so gravity enters with dt twice. Drag
        // then shrinks the sum.
        move = (1 - dt * drag) * (move + Physics::Gravity() * dt * dt);
        position += move;
        // Step 0 always matches. With a modulo of 10 and 36 points, the start is followed by the
        // positions after steps 0, 10, 20 and so on up to 340.
        if (std::fmod(static_cast<float>(step), segmentStepModulo) == 0)
            segments[numSegments++] = position;
    }
    Draw();
}

void TestMono::Draw()
{
    // Needs a path from SimulatePath, because the line's object is moved to the first point.
    lineRenderer->GetTransform().SetPosition(Zorva::At(segments, 0));
    lineRenderer->startColor = lineRenderer->endColor = Magenta;
    lineRenderer->points = segments;
}
