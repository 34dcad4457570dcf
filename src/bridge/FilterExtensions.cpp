/*
 * Finds the nearest or farthest entity of a filter in one pass that keeps the best distance so
 * far. The overloads without a distance function first narrow the filter to entities with a
 * TransformComp and then measure straight lines. Both directions share the same search and differ
 * only in the starting value and the comparison.
 */
#include "bridge/FilterExtensions.h"

#include "bridge/BoundComps.h"

#include <limits>

namespace Zorva::EcsKelvo {

using Ecs::Entity;
using Ecs::Filter;
using Kelvo::Vec3;

namespace {

constexpr float Farthest = std::numeric_limits<float>::max();

float StraightDistance(const Vec3& pos, Entity entity)
{
    return glm::distance(GetTransform(entity).Position(), pos);
}

template <class Better>
DistanceSearchResult Search(Filter filter, const Vec3& pos, const DistanceFunc& measure, float worst, Better better)
{
    DistanceSearchResult best{Entity::Null, worst};
    filter.For([&](Entity entity) {
        // The comparison is strict, so a NaN distance never wins, nor does one that merely equals
        // the starting value.
        if (const float distance = measure(pos, entity); better(distance, best.distance))
            best = {entity, distance};
    });
    return best;
}

} // namespace

DistanceSearchResult GetClosestEntity(Filter filter, const Vec3& pos)
{
    return GetClosestEntity(filter.Include<TransformComp>(), pos, StraightDistance);
}

DistanceSearchResult GetFarthestEntity(Filter filter, const Vec3& pos)
{
    // The start lies below every real distance, so an entity at distance 0 still counts as found.
    return Search(filter.Include<TransformComp>(), pos, StraightDistance, -Farthest, std::greater());
}

DistanceSearchResult GetClosestEntity(Filter filter, const Vec3& pos, const DistanceFunc& distanceFunc)
{
    // Checked up front, since an empty function would otherwise fail only when the filter holds an
    // entity.
    if (!distanceFunc)
        ThrowNullReference("The distance function");
    return Search(filter, pos, distanceFunc, Farthest, std::less());
}

} // namespace Zorva::EcsKelvo
