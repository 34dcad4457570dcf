/*
 * Declares the steps that Update picks by the finger's state. LoadBoulder begins a pull, PullArm
 * and UpdatePreview follow it while the finger is down, and Throw or CancelPull ends it.
 */
#pragma once

#include "game/Shared/Gameplay.h"
#include "game/Weapon/Catapult/CatapultComps.h"
#include "input/Finger.h"

namespace Game::Scripts::Weapon::Catapult {

/// Loads, pulls and throws the catapult.
class CatapultSystem : public SystemBase
{
public:
    void Update();

private:
    void LoadBoulder();
    void Unload(Entity catapultEntity, CatapultComp& catapult);
    void CancelPull();
    Entity CreateBoulder(Transform& projectilePoint);
    void PullArm();
    void UpdatePreview();
    void Throw(const Zorva::Input::Finger& finger);
    void StartSwing(Entity catapultEntity, const CatapultComp& catapult, Ref<Body> boulder, float t);
};

} // namespace Game::Scripts::Weapon::Catapult
