#pragma once

#include "ecs/Filter.h"
#include "engine/math/Math.h"

#include <functional>

// Of several entities at the same distance the first one visited wins.

namespace Zorva::EcsKelvo {

/// With no entity to be found it is `Entity::Null`, as far away (or as near) as a float can say.
struct DistanceSearchResult
{
    Ecs::Entity entity;
    float distance = 0;
};

using DistanceFunc = std::function<float(const Kelvo::Vec3& pos, Ecs::Entity e1)>;

DistanceSearchResult GetClosestEntity(Ecs::Filter filter, const Kelvo::Vec3& pos);
DistanceSearchResult GetFarthestEntity(Ecs::Filter filter, const Kelvo::Vec3& pos);

/// The entities need no `TransformComp`.
DistanceSearchResult GetClosestEntity(Ecs::Filter filter, const Kelvo::Vec3& pos, const DistanceFunc& distanceFunc);

} // namespace Zorva::EcsKelvo
