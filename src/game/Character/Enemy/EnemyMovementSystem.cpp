/*
 * Steers the enemies' navigation agents frame by frame. Until the level is lost, `LeadWaves` moves
 * the walkers from knot to knot and writes destination, speed and range into the `EnemyComp` of
 * their living enemies. `DriveEnemies` then passes those values to the agents, so it has to run
 * second to use this frame's. Past the last knot a walker points its enemies at the gate and is
 * destroyed. Once the level is lost, `StormGate` replaces both steps.
 */
#include "game/Character/Enemy/EnemyMovementSystem.h"

#include "core/FloatMath.h"
#include "game/Character/Player/PlayerComps.h"
#include "game/Level/LevelState.h"

namespace Game::Scripts::Character::Enemy {
namespace {

constexpr float VanishDistance = 0.7f;
constexpr float CameraSharpness = 5;

Vec3 PositionOf(const NavAgent& agent)
{
    return agent.GetTransform().Position();
}

void Drive(const EnemyComp& enemy, const Vec3& destination)
{
    NavAgent& agent = *enemy.agent;
    // Undoes a stop that `DriveEnemies` set in an earlier frame.
    agent.stopped = false;
    agent.speed = enemy.speed;
    agent.SetDestination(destination);
    agent.acceleration = enemy.acceleration;
    agent.stoppingDistance = 0;
}

// An enemy and its slot share an index, so removing the dead from `entities` alone would shift the
// others into wrong slots.
void KeepFormation(const WaveWalkerComp& walker)
{
    for (std::size_t slot = 0; slot < walker.entities->size(); ++slot)
    {
        const Entity entity = (*walker.entities)[slot];
        if (!entity.IsAlive())
            continue;

        // Whoever lags behind its slot hurries, and whoever is close to it ambles.
        EnemyComp& enemy = entity.GetComponent<EnemyComp>();
        enemy.destination = walker.agent->GetTransform().ToWorld(Zorva::At(walker.localPositions, slot));
        enemy.attackRange = 0;
        // An enemy 3 units from its slot gets a speed of 3, and one half a unit away gets 0.5.
        enemy.speed = glm::distance(PositionOf(*enemy.agent), enemy.destination);
    }
}

void HandOver(const WaveWalkerComp& walker, const Vec3& gatePosition)
{
    for (const Entity entity : *walker.entities)
    {
        if (!entity.IsAlive())
            continue;

        EnemyComp& enemy = entity.GetComponent<EnemyComp>();
        // `KeepFormation` has overwritten the enemy's own range with 0, so the walker's copy is
        // used to restore it.
        enemy.attackRange = walker.attackRange;
        enemy.destination = gatePosition;
    }
}

} // namespace

void EnemyMovementSystem::Update()
{
    if (GetInjection<LevelState>()->state == LevelState::GameState::LevelFailed)
        return StormGate();

    const Vec3 gatePosition = FindPosition<EnemyTargetComp>(*this);
    LeadWaves(gatePosition);
    DriveEnemies(gatePosition);
}

void EnemyMovementSystem::LeadWaves(const Vec3& gatePosition)
{
    const auto path = Q().Singleton<SplineComp>();
    Q().For<WaveWalkerComp>([&](Entity entity, WaveWalkerComp& walker) {
        NavAgent& agent = *walker.agent;
        agent.speed = walker.speed;
        agent.acceleration = walker.acceleration;

        // A new walker's destination is where it stands, so it passes over its first knot.
        const std::vector<Vec3>& knots = path.ref1().knotPositions;
        // The destination is the knot that was set in the previous frame, so this asks whether
        // that knot has been reached.
        const bool arrived = glm::distance(PositionOf(agent), agent.Destination()) < walker.attackRange;
        // At most one knot is passed in a frame. With three knots the index goes from 0 to 1 at
        // once, the walker heads for knots 1 and 2, and at index 3 it hands over.
        if (arrived && walker.currentKnotIndex < std::ssize(knots))
            ++walker.currentKnotIndex;

        if (walker.currentKnotIndex < std::ssize(knots))
        {
            KeepFormation(walker);
            agent.SetDestination(Zorva::At(knots, walker.currentKnotIndex));
        }
        else
        {
            HandOver(walker, gatePosition);
            entity.Destroy();
        }
    });
}

void EnemyMovementSystem::DriveEnemies(const Vec3& gatePosition)
{
    Q().For<EnemyComp>([&](Entity entity, const EnemyComp& enemy) {
        // A gate position of zero stops all enemies, so the gate must not stand at the world's
        // origin. A stopped enemy keeps its `destination`, and heads there again once
        // `StopMovementComp` is gone.
        if (IsZero(gatePosition) || entity.HasComponent<StopMovementComp>())
            enemy.agent->stopped = true;
        else
            Drive(enemy, enemy.destination);
    });
}

void EnemyMovementSystem::StormGate()
{
    Vec3 runInPoint;
    Vec3 viewPosition;
    Quat viewRotation;
    Q().For<EnemyTargetComp>([&](const EnemyTargetComp& gate) {
        runInPoint = gate.enemyDestroyTarget->Position();
        viewPosition = gate.cameraTarget->Position();
        viewRotation = gate.cameraTarget->Rotation();
        gate.enemyTargetCollider->SetActive(false);
    });

    Q().Include<Player::MainCameraComp>().For<TransformComp>([&](const TransformComp& pose) {
        // Each frame covers a share of the way that is left, so the camera slows down as it gets
        // near.
        const float t = Zorva::Core::FloatMath::LerpT(Time::Delta(), CameraSharpness);
        Transform& camera = *pose.transform;
        camera.SetPose(Lerp(camera.Position(), viewPosition, t), Lerp(camera.Rotation(), viewRotation, t));
    });

    // `StopMovementComp` is not looked at here, so enemies that stood attacking run in as well.
    Q().For<EnemyComp>([&](Entity entity, const EnemyComp& enemy) {
        Drive(enemy, runInPoint);
        // These enemies get no `DieComp` here, so they leave no corpse and `CountKill` is not
        // called for them.
        if (glm::distance(PositionOf(*enemy.agent), runInPoint) < VanishDistance)
            entity.Destroy();
    });
}

} // namespace Game::Scripts::Character::Enemy
