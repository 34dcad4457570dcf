/*
 * Rebuilds the arc each frame from the two end transforms, so moving them or changing the speed or
 * gravity shows at once. Both balls sample that same arc, and in the editor it is also drawn as a
 * line.
 */
#include "game/Plugins/Trajectory/TrajectoryExample.h"

#include "engine/device/Application.h"
#include "engine/render/Line.h"
#include "engine/scene/Time.h"
#include "game/Plugins/Trajectory/Trajectory.h"

namespace ZorvaPlugins::Trajectory {

using namespace Kelvo;

namespace {

constexpr int ArcPoints = 30;
constexpr Color Green{0, 1, 0, 1};

void DrawDebugArc(Object& host, const Trajectory& arc)
{
    // Adds a line on the first call and reuses it on later frames.
    Line& line = host.Get<Line>() ? *host.Get<Line>() : host.Add<Line>();
    line.startColor = line.endColor = Green;
    line.points.resize(ArcPoints);
    // Dividing by 29 and not 30 puts the last point on the end of the arc: `i = 29` gives exactly
    // 1.
    for (int i = 0; i < ArcPoints; ++i)
        line.points[i] = arc.SamplePosNormalizedTime(static_cast<float>(i) / (ArcPoints - 1));
}

} // namespace

void TrajectoryExample::OnFrame()
{
    const Trajectory arc(startTransform->Position(), endTransform->Position(), horizontalSpeed, gravity);
    if (Application::IsEditor())
        DrawDebugArc(Owner(), arc);

    ballTransform->SetPosition(arc.SamplePos(time));
    // Wraps at the flight's duration, so the ball starts over on landing: with a duration of 2,
    // 1.9 + 0.2 becomes 0.1.
    throwTimer = Repeat(throwTimer + Time::Delta(), arc.duration);
    thrownBallTransform->SetPosition(arc.SamplePos(throwTimer));
}

} // namespace ZorvaPlugins::Trajectory
