#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Spline.h"
#include "game/Character/Enemy/HandleEventMono.h"
#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Character::Enemy {

namespace BasicEnemy {

struct EnemyComp : IComponent
{
    void OnContentLoaded() const;

    Ref<NavAgent> agent;
    /// In formation this is overwritten with the distance to the enemy's slot, and the last value stays.
    float speed = 0;
    float acceleration = 0;
    /// 0 while in formation.
    float attackRange = 0;
    Timer attackTimer;
    float damage = 0;
    std::vector<Template> hitParticle;
    Template dieParticle;
    Vec3 destination;
};
BOOST_DESCRIBE_STRUCT(EnemyComp, (),
                      (agent, speed, acceleration, attackRange, attackTimer, damage, hitParticle, dieParticle))

struct EnemySerialized : SerializedComponent<EnemyComp>
{
    EnemyComp GetComponent() override;
};
BOOST_DESCRIBE_STRUCT(EnemySerialized, (SerializedComponent<EnemyComp>), ())

} // namespace BasicEnemy

using BasicEnemy::EnemyComp;

/// The enemies of one wave, shared by its spawner and its walker. The dead stay in the list.
using WaveEntities = std::shared_ptr<std::vector<Entity>>;

/// An invisible agent that follows the path and carries a wave's formation.
struct WaveWalkerComp : IComponent
{
    void OnContentLoaded() const;

    Ref<NavAgent> agent;
    // These three are those of the wave's first enemy.
    float speed = 0;
    float acceleration = 0;
    /// Also the distance at which a knot counts as reached.
    float attackRange = 0;
    int currentKnotIndex = 0;
    /// The slot of each of `entities`, in the walker's space.
    std::vector<Vec3> localPositions;
    WaveEntities entities = std::make_shared<std::vector<Entity>>();
};
BOOST_DESCRIBE_STRUCT(WaveWalkerComp, (), (agent, currentKnotIndex))

struct WaveWalkerSerialized : SerializedComponent<WaveWalkerComp>
{
    WaveWalkerComp GetComponent() override;
};
BOOST_DESCRIBE_STRUCT(WaveWalkerSerialized, (SerializedComponent<WaveWalkerComp>), ())

/// The level's path.
struct SplineComp : IComponent
{
    void OnContentLoaded() const;

    Ref<Spline> spline;
    /// In world space, except that the path object's rotation and scale are not applied.
    std::vector<Vec3> knotPositions;
};
BOOST_DESCRIBE_STRUCT(SplineComp, (), (spline))

struct SplineSerialized : SerializedComponent<SplineComp>
{
    SplineComp GetComponent() override;
    void DrawGizmos() const;
};
BOOST_DESCRIBE_STRUCT(SplineSerialized, (SerializedComponent<SplineComp>), ())

/// On the gate.
struct EnemyTargetComp : IComponent
{
    void OnContentLoaded() const { CheckReferences(*this); }

    // When the level is lost the collider is switched off, the enemies run to the destroy target, and the camera
    // swings to its target.
    Ref<Object> enemyTargetCollider;
    Ref<Transform> enemyDestroyTarget;
    Ref<Transform> cameraTarget;
    Ref<Animator> doorAnimator;
};
BOOST_DESCRIBE_STRUCT(EnemyTargetComp, (), (enemyTargetCollider, enemyDestroyTarget, cameraTarget, doorAnimator))
using EnemyTargetSerialized = SerializedComponent<EnemyTargetComp>;

struct AnimationComp : IComponent
{
    void OnContentLoaded() const;

    const std::string& StateName(std::string_view baseName) const;

    std::string animPrefix;
    /// The attack states end in "_1" up to this number.
    int attackComboCount = 0;
    Ref<Animator> animator;
    /// From a base name to this enemy's state name.
    std::map<std::string, std::string, std::less<>> animations;
    Ref<HandleEventMono> handleEventMono;
};
BOOST_DESCRIBE_STRUCT(AnimationComp, (), (animPrefix, attackComboCount, animator, handleEventMono))
using AnimationSerialized = SerializedComponent<AnimationComp>;

/// On an enemy that is within range of the gate.
struct EnemyAttackComp : IComponent
{};

/// Keeps an enemy standing. It outlasts `EnemyAttackComp` while an attack is being played.
struct StopMovementComp : IComponent
{};

} // namespace Game::Scripts::Character::Enemy
