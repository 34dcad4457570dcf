#pragma once

#include "game/Shared/Gameplay.h"
#include "game/Weapon/WeaponComps.h"

namespace Game::Scripts::GameUI {

/// The weapon ring: shows what has been earned, spends it on a click, and returns to the bow when it is used up.
class WeaponSwitchUISystem : public SystemBase
{
public:
    void Awake();
    void Update();

    /// Kills only count while this is false, so that special weapons do not earn each other.
    bool IsUsingSpecialWeapon() const;

private:
    void CheckWeapons();
    void EndSpentAbility();
    void EndSpentCatapult();
    void SelectBow();

    void ReadBowButton();
    void ReadCatapultButton();
    void ReadAbilityButton();
    void SetAbilityActive(bool active);

    void ResetSelectionRing();
    void CreateSwitchHandler(const Transform& button);
    void StepSwitches();

    /// Calls `act(Transform&)` for each such button that was clicked, unless a change to `weaponType` would be refused.
    template <class ButtonComp, class Act>
    void OnClick(Weapon::WeaponType weaponType, Act act);
    template <class ButtonComp>
    void Select(const Transform& button, Weapon::WeaponType weaponType);
    /// Pays with a stored use, or else with kills.
    template <class EarnedComp>
    bool TryActivate();
    template <class EarnedComp, class ButtonComp>
    void ShowProgress();
};

} // namespace Game::Scripts::GameUI
