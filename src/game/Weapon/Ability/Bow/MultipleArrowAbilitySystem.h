#pragma once

#include "game/Shared/Gameplay.h"
#include "game/Weapon/Ability/Bow/MultipleArrowComps.h"

namespace Game::Scripts::Weapon::Ability::Bow {

/// Makes the arrows of the volleys that the bow has ordered. `BowSystem` launches them.
class MultipleArrowAbilitySystem : public SystemBase
{
public:
    void Update();

private:
    void SpawnDueArrows(MultipleArrowHandlerComp& volley);
    void SpawnArrow(const MultipleArrowHandlerComp& volley, const Quat& rotation);
};

} // namespace Game::Scripts::Weapon::Ability::Bow
