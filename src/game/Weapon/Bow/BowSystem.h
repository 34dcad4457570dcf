#pragma once

#include "game/Shared/Gameplay.h"
#include "game/Weapon/Ability/Bow/MultipleArrowComps.h"
#include "game/Weapon/Bow/BowComps.h"

namespace Game::Scripts::Weapon::Bow {

/// Draws and releases the bow, and launches its arrows and those of volleys.
class BowSystem : public SystemBase
{
public:
    // The limbs' angles about their local z. The lower limb takes them negated.
    static constexpr float bowDefaultAngle = 106;
    static constexpr float bowMinStrecthAngle = 100;
    static constexpr float bowMaxStrecthAngle = 130;

    void Update();

    /// The wobble back to rest after a release at `normalizedTime` of a full draw. Without a bow at its first step it
    /// ends there.
    Zorva::Steps BowResetCor(float normalizedTime);

private:
    using AbilityComp = Ability::Bow::MultipleArrowAbilityComp;

    void StepWobble();
    void StartDraw();
    Entity NockArrow(const Transform& bowTransform, BowComp& bow);
    float Draw();
    void UpdatePreview(float t);
    void CancelDraw();
    void Release();
    void LooseArrows(Entity bowEntity, BowComp& bow);
    void OrderVolley(const BowComp& bow, AbilityComp& ability, float strecthT);
    void ShowReleaseEffect();
    void LaunchArrows();
    void FaceArrowsForward();
};

} // namespace Game::Scripts::Weapon::Bow
