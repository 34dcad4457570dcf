#pragma once

#include "core/DynamicArray.h"
#include "core/Routine.h"
#include "engine/physics/Body.h"
#include "engine/render/Trail.h"
#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Weapon::Bow {

struct BowComp : IComponent
{
    void OnContentLoaded(const Object& bow) const;

    /// The aim preview of an ordinary shot.
    Template trajectory;
    Ref<Transform> arrowSpawnPoint;
    Ref<Transform> bowUpperBone;
    Ref<Transform> bowLowerBone;
    Ref<Transform> bowRopeBone;
    /// At full draw.
    float arrowSpeed = 0;
    /// The string bone's local y at full draw.
    float strecthEnd = 0;
    Timer strecthTimer;

    // Local positions at rest and at full draw.
    Vec3 ropeStartPos;
    Vec3 ropeEndPos;
    Vec3 bowStartPos;
    Vec3 bowEndPos;

    /// The arrows on the string.
    Zorva::Core::DynamicArray<Entity> arrowEntities;
};
BOOST_DESCRIBE_STRUCT(BowComp, (),
                      (trajectory, arrowSpawnPoint, bowUpperBone, bowLowerBone, bowRopeBone, arrowSpeed, strecthEnd,
                       strecthTimer))

struct BowSerialized : SerializedComponent<BowComp>
{
    BowComp GetComponent() override;
};
BOOST_DESCRIBE_STRUCT(BowSerialized, (SerializedComponent<BowComp>), ())

/// On the bow while it is being drawn.
struct BowStrecthComp : IComponent
{};

/// On the bow while it wobbles back to rest and cannot be drawn.
struct ResetBowComp : IComponent
{
    Zorva::Core::Routine bowResetRoutine;
};

/// On the bow's aim preview.
struct ArrowTrajectoryComp : IComponent
{};

struct ArrowComp : IComponent
{
    void OnContentLoaded() const { CheckReferences(*this); }

    Ref<Body> rigidbody;
    float damage = 0;
    Ref<Trail> trailRenderer;
    /// Where the next sweep starts.
    Vec3 lastPosition;
    Vec3 direction;
    /// The speed at full draw until the launch, and the launch speed from then on.
    float speed = 0;
    /// Seconds from release to flight.
    float delayDuration = 0;
    /// How far the bow was drawn, from 0 to 1.
    float strecthT = 0;
};
BOOST_DESCRIBE_STRUCT(ArrowComp, (), (rigidbody, damage, trailRenderer, delayDuration))

struct ArrowSerialized : SerializedComponent<ArrowComp>
{
    ArrowComp GetComponent() override;
};
BOOST_DESCRIBE_STRUCT(ArrowSerialized, (SerializedComponent<ArrowComp>), ())

/// On an arrow that has been released and waits to fly.
struct DelayArrowComp : IComponent
{
    Timer timer;
    /// Runs at the launch. It may be empty.
    std::function<void()> action;
};

/// On an arrow in flight.
struct MovingArrowComp : IComponent
{};

} // namespace Game::Scripts::Weapon::Bow
