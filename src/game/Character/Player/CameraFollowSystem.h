#pragma once

#include "game/Shared/Gameplay.h"
#include "game/Weapon/WeaponComps.h"

namespace Game::Scripts::Character::Player {

/// Keeps the camera on the weapon in use, and is the one place where that weapon changes.
class CameraFollowSystem : public SystemBase
{
public:
    void Awake();
    void Update();
    void LateUpdate();

    /// Takes up a weapon and moves the camera to it. It is refused while an earlier move is running.
    void ChangeCamera(Weapon::WeaponType weaponType);

    /// Whether `ChangeCamera` would leave that weapon in use.
    bool Accepts(Weapon::WeaponType weaponType) const;

private:
    bool IsMoving() const;
    void StepMoves();
    void MoveTowards(Entity cameraTarget, float t);

    /// Calls `visit(GameObjectEntity&)` with the camera target of each weapon of that type.
    template <class Visit>
    void ForTargetsOf(Weapon::WeaponType weaponType, Visit visit);
};

} // namespace Game::Scripts::Character::Player
