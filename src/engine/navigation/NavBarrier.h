#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace Kelvo {

/// A line along its object's x axis that no agent crosses while it runs, not even one that is shoved or cannot brake
/// in time. Paths take no notice of it, so it suits a door that agents are to gather at and that opens later.
class NavBarrier : public Behaviour
{
public:
    /// What is left of `step` for an agent of that radius at `position`.
    Vec3 Hold(const Vec3& position, const Vec3& step, float radius) const;

    int ExecutionOrder() const override { return EngineOrder; }

    float width = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};
BOOST_DESCRIBE_STRUCT(NavBarrier, (), (width))

} // namespace Kelvo
