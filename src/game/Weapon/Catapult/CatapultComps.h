#pragma once

#include "engine/physics/Body.h"
#include "game/Weapon/WeaponComps.h"

namespace Game::Scripts::Weapon::Catapult {

struct CatapultComp : IComponent
{
    void OnContentLoaded(const Object& catapult) const;

    /// The throws that one activation grants, and the kills that it costs.
    int useCount = 0;
    int activateKillCount = 0;
    /// The throws that are left.
    int numberOfUseCount = 0;
    Template trajectory;
    /// The arm and a second part swing in step, each about its local y.
    Ref<Transform> catapultArm;
    Ref<Transform> armRotatorModel;
    Ref<Transform> projectilePoint;
    /// At a full pull.
    float projectileSpeed = 0;
    Timer strecthTimer;
    /// The arm's angles at a full pull and at rest.
    float strecthXRot = 0;
    float freeXRot = 0;
    /// The boulder that is loaded, if one is.
    Entity projectileEntity = Entity::Null;
};
BOOST_DESCRIBE_STRUCT(CatapultComp, (),
                      (useCount, activateKillCount, numberOfUseCount, trajectory, catapultArm, armRotatorModel,
                       projectilePoint, projectileSpeed, strecthTimer, strecthXRot, freeXRot))
using CatapultSerialized = SerializedComponent<CatapultComp>;

/// On the catapult while it is being pulled.
struct CatapultStretchComp : IComponent
{};

/// On the catapult while its arm swings.
struct CatapultShootComp : IComponent
{};

/// On the catapult's aim preview.
struct CatapultTrajectoryComp : IComponent
{};

/// On a boulder. Its first child is the ball, whose x scale is its radius.
struct CatapultProjectileComp : IComponent
{
    void OnContentLoaded() const { CheckReferences(*this); }

    /// Kinematic until the throw.
    Ref<Body> rb;
    /// What it rides on until then.
    Ref<Transform> followPoint;
    float damage = 0;
};
BOOST_DESCRIBE_STRUCT(CatapultProjectileComp, (), (rb, damage))
using CatapultProjectileSerialized = SerializedComponent<CatapultProjectileComp>;

} // namespace Game::Scripts::Weapon::Catapult
