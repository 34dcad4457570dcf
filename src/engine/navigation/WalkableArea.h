#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Kelvo {

class WalkableMesh;

/// Builds the mesh that agents walk on, once, when it starts. It takes the running colliders on the layer
/// "Environment" that block walking, the ground among them. A scene has at most one.
class WalkableArea : public Behaviour
{
public:
    WalkableArea();
    ~WalkableArea() override;

    int ExecutionOrder() const override { return EngineOrder; }

    /// Opposite corners of the area, in world space.
    Vec3 min{-30, -1, -30};
    Vec3 max{30, 8, 30};
    /// How far an agent's centre stays from walls and edges.
    float clearance = 0.5f;
    /// The lowest ceiling that agents pass under.
    float headroom = 2;

private:
    void OnContentLoaded() override;
    void OnStart() override;
    void OnDestroy() override;

    std::shared_ptr<WalkableMesh> mesh;
};
BOOST_DESCRIBE_STRUCT(WalkableArea, (), (min, max, clearance, headroom))

} // namespace Kelvo
