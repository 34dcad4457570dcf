/*
 * Checks a catapult when its content is loaded, so that an unusable preview prefab raises a
 * ContentError then and not at the first pull.
 */
#include "game/Weapon/Catapult/CatapultComps.h"

#include "game/Sound/SoundComps.h"
#include "game/Weapon/Trajectory/TrajectoryComps.h"

namespace Game::Scripts::Weapon::Catapult {

void CatapultComp::OnContentLoaded(const Object& catapult) const
{
    CheckReferences(*this);
    CheckEarning(*this);
    Trajectory::CheckPreview(trajectory, "trajectory");
    Sound::CheckOwnWeaponSound(catapult, catapult.Name());
}

} // namespace Game::Scripts::Weapon::Catapult
