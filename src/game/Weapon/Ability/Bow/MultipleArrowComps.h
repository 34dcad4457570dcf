#pragma once

#include "game/Weapon/Trajectory/TrajectoryComps.h"
#include "game/Weapon/WeaponComps.h"

namespace Game::Scripts::Weapon::Ability::Bow {

/// On the bow. While it is active, each release also orders a volley.
struct MultipleArrowAbilityComp : IComponent
{
    static constexpr int MostArrows = 1000;

    void OnContentLoaded() const
    {
        CheckReferences(*this);
        CheckEarning(*this);
        Trajectory::CheckPreview(trajectoryPrefab, "trajectoryPrefab");
        Check(arrowCount >= 0 && arrowCount <= MostArrows, "arrowCount", "must be from 0 to 1000");
        Check(spawnDuration > 0, "spawnDuration", "must be above 0");
    }

    /// The uses that one activation grants, and the kills that it costs.
    int useCount = 0;
    int activateKillCount = 0;
    /// The uses that are left.
    int numberOfUseCount = 0;
    Template trajectoryPrefab;
    int arrowCount = 0;
    float spawnDuration = 0;
    bool isActive = false;
};
BOOST_DESCRIBE_STRUCT(MultipleArrowAbilityComp, (),
                      (useCount, activateKillCount, numberOfUseCount, trajectoryPrefab, arrowCount, spawnDuration,
                       isActive))
using MultipleArrowAbilitySerialized = SerializedComponent<MultipleArrowAbilityComp>;

/// One volley, on an entity of its own.
struct MultipleArrowHandlerComp : IComponent
{
    Template arrowPrefab;
    int arrowCount = 0;
    int spawnedArrowCount = 0;
    float spawnTime = 0;
    float speed = 0;
    float strecthT = 0;
    Vec3 targetPoint;
    Vec3 spawnPoint;
    /// Half the size of the box in which the arrows appear.
    Vec3 scale;
};

/// On the arrows of a volley.
struct MultipleArrowAbilityArrowComp : IComponent
{};

} // namespace Game::Scripts::Weapon::Ability::Bow
