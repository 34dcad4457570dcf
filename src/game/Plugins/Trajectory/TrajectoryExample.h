#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace ZorvaPlugins::Trajectory {

/// Shows a `Trajectory`: one ball stands on the arc at `time`, and another flies it again and again.
class TrajectoryExample : public Kelvo::Behaviour
{
public:
    Kelvo::Ref<Kelvo::Transform> startTransform;
    Kelvo::Ref<Kelvo::Transform> endTransform;
    Kelvo::Ref<Kelvo::Transform> ballTransform;
    Kelvo::Ref<Kelvo::Transform> thrownBallTransform;
    float horizontalSpeed = 5;
    float gravity = 9.8f;
    float time = 0;
    float throwTimer = 0;

private:
    void OnFrame() override;
};
BOOST_DESCRIBE_STRUCT(TrajectoryExample, (),
                      (startTransform, endTransform, ballTransform, thrownBallTransform, horizontalSpeed, gravity,
                       time))

} // namespace ZorvaPlugins::Trajectory
