#pragma once

#include "core/DynamicArray.h"
#include "engine/render/Line.h"
#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Weapon::Trajectory {

/// The preview of where a shot will go. A weapon makes it and keeps it told of the pull.
struct TrajectoryComp : IComponent
{
    void OnContentLoaded() const;

    /// Predicts a shot at `t` of `fullSpeed`, and fades the line in with `t`.
    void ShowPull(float t, float fullSpeed);

    /// These turn with the bow's heading.
    std::vector<Ref<Transform>> rotatingParts;
    Ref<Line> lineRenderer;
    /// The end marker. Its +z points away from the surface.
    Ref<Transform> trajectoryEndPoint;
    /// The shot starts at `localPosition` in this transform's space.
    Ref<Transform> baseTransform;
    /// Only on a volley's preview, where its local scale sets the spread.
    Ref<Transform> areaTransform;
    Vec3 localPosition;

    /// The path has this many points, one for every `segmentStepModulo` physics steps.
    int maxSegmentCount = 0;
    int segmentStepModulo = 0;
    int numSegments = 0;
    std::vector<Vec3> segments;

    float normalizedT = 0;
    float maxSpeed = 0;
    /// The path up to the scenery that it meets.
    Zorva::Core::DynamicArray<Vec3> trajectoryPoints;
    /// The arrow or the catapult that this belongs to.
    Entity arrowEntity;
    Color endColor;
    Color startColor;
};
BOOST_DESCRIBE_STRUCT(TrajectoryComp, (),
                      (rotatingParts, lineRenderer, trajectoryEndPoint, areaTransform, maxSegmentCount,
                       segmentStepModulo))

struct TrajectorySerialized : SerializedComponent<TrajectoryComp>
{
    TrajectoryComp GetComponent() override;
};
BOOST_DESCRIBE_STRUCT(TrajectorySerialized, (SerializedComponent<TrajectoryComp>), ())

/// Throws a `ContentError` about `field` unless previews can be made from `prefab`.
void CheckPreview(const Template& prefab, std::string_view field);

/// Makes a preview for `owner` of shots that leave from where `launchPoint` now is on `weapon`.
Entity CreatePreview(Zorva::Ecs::World& world, const Template& prefab, Entity owner, Transform& weapon,
                     const Transform& launchPoint);

} // namespace Game::Scripts::Weapon::Trajectory
