#pragma once

#include "engine/physics/Physics.h"
#include "game/Shared/Gameplay.h"
#include "game/Weapon/Bow/BowComps.h"

namespace Game::Scripts::Weapon::Bow {

/// Sweeps each flying arrow along the way that it has come since the last frame, and sticks it into what it hit.
class ArrowDetectionSystem : public SystemBase
{
public:
    void Update();

private:
    void Strike(Entity arrowEntity, Transform& transform, const ArrowComp& arrow, const CastHit& hit);
    void Hurt(Entity target, float damage, const Vec3& point);
};

} // namespace Game::Scripts::Weapon::Bow
