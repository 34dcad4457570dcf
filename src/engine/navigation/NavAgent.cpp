/*
 * Moves an agent in two halves. `Plan` puts it on the mesh and tells what velocity it would choose
 * alone; `Walk` takes that plan back with an `Evasion` and moves and turns the object. `Plan` must
 * come first, since it creates the route that `Walk` uses on a mesh. `velocity` and `place` last
 * from frame to frame.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/navigation/Route.h"
#include "engine/scene/Transform.h"

namespace Kelvo {
namespace {

constexpr float LargestSize = 100;
constexpr float CloseEnough = 1e-3f;
/// How sharply a sideways drift dies away. With acceleration alone a fast agent would orbit its destination.
constexpr float Grip = 10;
constexpr float TurnSharpness = 8;
/// Below this speed it turns ever more slowly, so that shuffling on the spot does not spin it.
constexpr float SpeedOfFullTurning = 1;
/// How much it keeps looking where it wants to go while it steps round others.
constexpr float GoalGaze = 0.5f;

Vec3 Level(const Vec3& vector)
{
    return {vector.x, 0, vector.z};
}

Vec3 Capped(const Vec3& vector, float longest)
{
    const float length = glm::length(vector);
    // A negative limit gives the zero vector.
    return length <= longest ? vector : Normalized(vector) * std::max(0.0f, longest);
}

} // namespace

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

Vec3 NavAgent::Destination() const
{
    return destination.value_or(GetTransform().Position());
}

void NavAgent::SetDestination(const Vec3& point)
{
    // The dot product is infinite or NaN if any coordinate is. It also overflows for finite ones
    // beyond about 1.8e19, which are refused as well.
    if (!std::isfinite(glm::dot(point, point)))
        throw Zorva::ArgumentError("A destination must be a finite point");
    destination = point;
}

void NavAgent::OnContentLoaded()
{
    if (std::min(radius, height) <= 0 || std::max(radius, height) > LargestSize)
        throw Zorva::ContentError("radius and height lie above 0 and up to 100");
    if (std::min({speed, acceleration, stoppingDistance, turnSpeed}) < 0)
        throw Zorva::ContentError("speed, acceleration, stoppingDistance and turnSpeed cannot be negative");
}

void NavAgent::OnEnable()
{
    Navigation::Current().Add(*this);
}

void NavAgent::OnDisable()
{
    Navigation::Current().Remove(*this);
    velocity = {};
    // Makes the next `Plan` on a mesh place it afresh. The destination is kept.
    place.reset();
}

Pedestrian NavAgent::Plan(WalkableMesh* mesh, float seconds)
{
    if (!route)
        route = std::make_unique<Route>();
    // An empty `place` differs from every position, so this covers the first frame as well as a
    // transform that was written from outside.
    if (mesh && place != GetTransform().Position())
        MoveTo(route->Place(*mesh, GetTransform().Position()));

    Pedestrian plan{GetTransform().Position(), radius, height, velocity, {}, 0};
    // With no wish and 0 to go it counts as standing. Its velocity stays, for `Accelerate` to
    // brake.
    if (stopped || !destination)
        return plan;

    const auto [corner, goal] = mesh ? route->Towards(*mesh, *destination) : Stretch{*destination, *destination};
    const Vec3 ahead = Level(corner - plan.position);
    // The level way to the next corner and straight on to the goal: 3 and 4 with a stopping
    // distance of 1 leave 6.
    const float remaining = glm::length(ahead) + glm::length(Level(goal - corner)) - std::max(0.0f, stoppingDistance);
    if (remaining > CloseEnough)
    {
        plan.wish = Normalized(ahead) * WishedSpeed(remaining, seconds);
        // At a top speed of 0 there is no wish, and `Pedestrian` requires 0 to go in that case.
        plan.remaining = IsZero(plan.wish) ? 0 : remaining;
    }
    // Whatever its brakes are like, it does not run past the goal.
    velocity = Capped(velocity, remaining > CloseEnough ? remaining / seconds : 0);
    return plan;
}

float NavAgent::WishedSpeed(float remaining, float seconds) const
{
    const float safe = std::min(std::max(0.0f, speed), remaining / seconds);
    // The speed from which it can just stop in the distance left. With an acceleration of 8 and 1
    // to go that is 4; at a top speed of 3.5, braking begins about 0.77 before the end.
    return brakes ? std::min(safe, std::sqrt(2 * std::max(0.0f, acceleration) * remaining)) : safe;
}

void NavAgent::Walk(WalkableMesh* mesh, const Pedestrian& plan, const Evasion& evasion, float seconds)
{
    Accelerate(evasion.wish, seconds);
    if (const Vec3 step = velocity * seconds + evasion.shove; step != Vec3())
    {
        const Vec3 allowed = Navigation::Current().HoldAtBarriers(plan, step);
        const Vec3 reached = mesh ? route->Move(*mesh, allowed) : plan.position + allowed;
        MoveTo(reached);
        // What barriers and the mesh took from the step. The velocity loses its part in that
        // direction, so the agent slides along a wall instead of pressing against it.
        if (const Vec3 lost = Level(plan.position + step - reached); glm::length(lost) > CloseEnough)
            velocity -= Normalized(lost) * std::max(0.0f, glm::dot(velocity, Normalized(lost)));
    }
    Face(velocity + plan.wish * GoalGaze, seconds);
}

void NavAgent::Accelerate(const Vec3& wish, float seconds)
{
    // Fades out whatever does not point along the wish, backward motion included. Without a wish
    // only the acceleration below brakes.
    if (const Vec3 way = Normalized(wish); !IsZero(way))
        velocity = Lerp(way * std::max(0.0f, glm::dot(velocity, way)), velocity, std::exp(-Grip * seconds));
    velocity = Capped(velocity + Capped(wish - velocity, acceleration * seconds), speed);
}

void NavAgent::Face(const Vec3& way, float seconds)
{
    if (IsZero(way))
        return;
    Transform& transform = GetTransform();
    const Vec3 facing = Level(transform.Forward());
    // The signed turn from facing to way, positive from +z towards +x. The lengths cancel out, so
    // neither needs normalizing.
    const float angle = glm::degrees(std::atan2(glm::cross(facing, way).y, glm::dot(facing, way)));
    const float eased = angle * (1 - std::exp(-TurnSharpness * seconds));
    // Half a turn at 60 frames a second would ease by about 22 degrees, but a `turnSpeed` of 360
    // allows 6.
    const float turn = Clamp(eased, -turnSpeed * seconds, turnSpeed * seconds);
    // Multiplying from the left turns about the world's up axis and keeps any tilt.
    transform.SetRotation(AngleAxis(turn * Clamp01(glm::length(way) / SpeedOfFullTurning), Axis::Up) *
                          transform.Rotation());
}

void NavAgent::MoveTo(const Vec3& position)
{
    GetTransform().SetPosition(position);
    // Read back rather than copied from `position`, so that a difference made by the transform
    // itself is not taken for a warp.
    place = GetTransform().Position();
}

} // namespace Kelvo
