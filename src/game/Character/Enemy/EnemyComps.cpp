/*
 * Checks the enemy, wave, path and animation components after loading, and completes what their
 * serialized forms hand over. Agents are handed over with their own position as destination, and
 * the path's knots as world points ready for the walkers.
 */
#include "game/Character/Enemy/EnemyComps.h"

#include "core/ZorDebug.h"

#include "game/Shared/Needs.h"
#include <fmt/format.h>

namespace Game::Scripts::Character::Enemy {

void EnemyComp::OnContentLoaded() const
{
    CheckReferences(*this);
    for (const Template& effect : hitParticle)
        CheckEffect(effect, "hitParticle");
    CheckEffect(dieParticle, "dieParticle");

    // A wave's walker takes these over, and without any one of them would never reach the gate.
    Check(speed > 0, "speed", "must be above 0");
    Check(acceleration > 0, "acceleration", "must be above 0");
    // Arrival is tested with a strict `<`, so with a range of 0 even a walker standing on its knot
    // would not count as arrived.
    Check(attackRange > 0, "attackRange", "must be above 0");
}

EnemyComp BasicEnemy::EnemySerialized::GetComponent()
{
    component.agent->SetDestination(GetTransform().Position());
    return component;
}

void WaveWalkerComp::OnContentLoaded() const
{
    CheckReferences(*this);
    Check(currentKnotIndex >= 0, "currentKnotIndex", "must not be negative");
}

WaveWalkerComp WaveWalkerSerialized::GetComponent()
{
    component.agent->SetDestination(GetTransform().Position());
    return component;
}

void SplineComp::OnContentLoaded() const
{
    CheckReferences(*this);
    // A new walker passes over its first knot, so with a single one it would hand its wave over at
    // once.
    Check(spline->knots.size() >= 2, "spline", "must have at least two knots");
}

SplineComp SplineSerialized::GetComponent()
{
    // Cleared first, so that a second call does not append the knots again.
    component.knotPositions.clear();
    // With the path object at (10, 0, 0), a knot at (1, 0, 2) becomes (11, 0, 2).
    for (const Vec3& knot : component.spline->knots)
        component.knotPositions.push_back(component.spline->GetTransform().Position() + knot);
    return component;
}

void SplineSerialized::DrawGizmos() const
{
    constexpr float radius = 0.5f;
    constexpr Color yellow{1, 0.92156863f, 0.015686275f, 1};
    // An unset path is tolerated here, and draws nothing.
    if (const Spline* spline = component.spline.Get())
        for (const Vec3& knot : spline->knots)
            Zorva::Core::ZorDebug::DrawCircleOnXZ(spline->GetTransform().Position() + knot + Axis::Up * radius, radius,
                                                  yellow, 0, 30);
}

void AnimationComp::OnContentLoaded() const
{
    CheckReferences(*this, {"animPrefix"});
    Check(attackComboCount >= 1, "attackComboCount", "must be at least 1");
}

// The result refers into `animations`, so it must not outlive its entry there.
const std::string& AnimationComp::StateName(std::string_view baseName) const
{
    const auto found = animations.find(baseName);
    if (found == animations.end())
        throw Zorva::KeyError(fmt::format("The enemy has no animation \"{}\"", baseName));
    return found->second;
}

} // namespace Game::Scripts::Character::Enemy
