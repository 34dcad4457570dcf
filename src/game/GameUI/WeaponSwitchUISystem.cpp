/*
 * Runs the weapon ring. Each update first refreshes the fills and ends spent weapons, then moves
 * any turn of the ring along, and reads the buttons only when no turn is left. A click goes
 * through `OnClick`, is paid for in `TryActivate` unless it is for the bow, and ends in `Select`,
 * which changes the camera, marks the button and creates a turn entity. Kills and stored uses are
 * kept on the weapons' entities, while the weapon in use is read from the shared `LevelState`.
 */
#include "game/GameUI/WeaponSwitchUISystem.h"

#include "core/FloatMath.h"
#include "game/Character/Player/CameraFollowSystem.h"
#include "game/GameUI/GameUIComps.h"
#include "game/Level/LevelState.h"
#include "game/Weapon/Ability/Bow/MultipleArrowComps.h"
#include "game/Weapon/Bow/BowComps.h"
#include "game/Weapon/Catapult/CatapultComps.h"

namespace Game::Scripts::GameUI {

using namespace Weapon::Ability::Bow;
using namespace Weapon::Catapult;
using Character::Player::CameraFollowSystem;
using Weapon::EnemyKillCountComp;
using Weapon::WeaponType;

namespace {

// Also the time for which clicks go unread after a change, since `Update` waits for the turn to
// end.
constexpr float SwitchDuration = 0.25f;
constexpr float SelectedScale = 1.15f;
constexpr float FillSharpness = 10;

void ShowSelected(const WeaponButton& button, bool selected)
{
    // The fill gives way to the ring, so progress is seen only on buttons that are not selected.
    button.fillImage->Owner().SetActive(!selected);
    button.selectedRing->SetActive(selected);
}

/// Each frame blends on from where the last left off, and the final one goes all the way.
void TurnTowards(Transform& menu, int childIndex, float t)
{
    for (int i = 0; i < menu.ChildCount(); ++i)
        menu.Child(i).SetLocalScale(Lerp(menu.Child(i).LocalScale(), Vec3(i == childIndex ? SelectedScale : 1), t));

    // With three buttons, child 1 needs 120 degrees and child 2 needs 240. The lower bound of 1
    // keeps an empty ring from dividing by zero.
    const float angle = 360 / static_cast<float>(std::max(menu.ChildCount(), 1)) * static_cast<float>(childIndex);
    menu.SetLocalRotation(Lerp(menu.LocalRotation(), FromEuler({0, 0, angle}), t));
}

} // namespace

template <class ButtonComp, class Act>
void WeaponSwitchUISystem::OnClick(WeaponType weaponType, Act act)
{
    Q().For<TransformComp, ButtonComp>([&](const TransformComp& pose, const ButtonComp& button) {
        // `Accepts` has to be asked before `act`, which may spend a use or the kills: a refusal
        // after that would cost the player something for nothing.
        if (button.buttonMono->clicked && Get<CameraFollowSystem>().Accepts(weaponType))
            act(*pose.transform);
    });
}

template <class ButtonComp>
void WeaponSwitchUISystem::Select(const Transform& button, WeaponType weaponType)
{
    Get<CameraFollowSystem>().ChangeCamera(weaponType);
    // Clears all three kinds of button first, so that only the new choice is left marked.
    ResetSelectionRing();
    Q().For<ButtonComp>([](const ButtonComp& each) { ShowSelected(each, true); });
    CreateSwitchHandler(button);
}

// A stored use goes first and leaves the kills alone. Otherwise, with `activateKillCount` 5 and
// `useCount` 3, a click at 5 or more kills sets the kills to 0 and the stored uses to 3, without
// spending one of them yet. Returns false when neither is enough, or when no entity has both
// components; the callers then leave the selection as it was.
template <class EarnedComp>
bool WeaponSwitchUISystem::TryActivate()
{
    bool activated = false;
    Q().For<EarnedComp, EnemyKillCountComp>([&](EarnedComp& weapon, EnemyKillCountComp& kills) {
        if (weapon.numberOfUseCount >= 1)
        {
            Weapon::SpendUse(weapon);
            activated = true;
        }
        else if (kills.killCount >= weapon.activateKillCount)
        {
            kills.killCount = 0;
            weapon.numberOfUseCount = weapon.useCount;
            activated = true;
        }
    });
    return activated;
}

template <class EarnedComp, class ButtonComp>
void WeaponSwitchUISystem::ShowProgress()
{
    // Stays 0 if there is no such weapon, so its button ends up fully covered.
    float progress = 0;
    Q().For<EarnedComp, EnemyKillCountComp>([&](const EarnedComp& weapon, const EnemyKillCountComp& kills) {
        // 3 kills out of 4 give 0.75, which leaves a quarter of the button covered. Surplus kills
        // stop at 1.
        progress = Clamp01(static_cast<float>(kills.killCount) / static_cast<float>(weapon.activateKillCount));
    });

    const float t = Zorva::Core::FloatMath::LerpT(Time::Delta(), FillSharpness);
    Q().For<ButtonComp>([&](const ButtonComp& button) {
        button.fillImage->fillAmount = Lerp(button.fillImage->fillAmount, 1 - progress, t);
    });
}

void WeaponSwitchUISystem::Awake()
{
    SelectBow();
}

void WeaponSwitchUISystem::Update()
{
    // Comes before the buttons are read, so a click is judged after spent weapons have been ended.
    CheckWeapons();
    StepSwitches();
    // A click must not start a turn while an earlier one is still pulling the ring towards another
    // child.
    if (!Q().Include<WeaponSwitchLayoutComp>().IsEmpty())
        return;

    ReadBowButton();
    ReadCatapultButton();
    ReadAbilityButton();
}

bool WeaponSwitchUISystem::IsUsingSpecialWeapon() const
{
    // Ability arrows still in flight count as use, even after the ability itself has ended.
    if (!Q().Include<MultipleArrowAbilityArrowComp, Weapon::Bow::MovingArrowComp>().IsEmpty())
        return true;

    // A boulder that was left on the arm is not in use.
    int thrownBoulders = Q().Include<CatapultProjectileComp>().NumberOfEntities();
    // Each living boulder held by a catapult is taken off the total: two boulders with one on the
    // arm leave 1, so a special weapon is in use.
    Q().For<CatapultComp>([&](const CatapultComp& catapult) { thrownBoulders -= catapult.projectileEntity.IsAlive(); });
    if (thrownBoulders > 0 || GetInjection<LevelState>()->usingWeaponType != WeaponType::Bow)
        return true;

    const auto ability = Q().Singleton<MultipleArrowAbilityComp>();
    return ability && ability.ref1().isActive;
}

void WeaponSwitchUISystem::CheckWeapons()
{
    // The bow never has to be earned, so nothing covers it.
    Q().For<BowButtonComp>([](const BowButtonComp& button) { button.fillImage->fillAmount = 0; });
    EndSpentAbility();
    ShowProgress<MultipleArrowAbilityComp, MultipleArrowButtonComp>();
    // Must be limited to the time the catapult is in use: one with no uses left that is still
    // waiting to be earned would otherwise select the bow again every frame.
    if (GetInjection<LevelState>()->usingWeaponType == WeaponType::Catapult)
        EndSpentCatapult();
    ShowProgress<CatapultComp, CatapultButtonComp>();
}

void WeaponSwitchUISystem::EndSpentAbility()
{
    Q().Include<EnemyKillCountComp>().For<MultipleArrowAbilityComp>([this](MultipleArrowAbilityComp& ability) {
        if (!ability.isActive || ability.numberOfUseCount != 0)
            return;
        // Clearing the flag makes the return to the bow happen once, as the check above then
        // leaves early.
        ability.isActive = false;
        SelectBow();
    });
}

void WeaponSwitchUISystem::EndSpentCatapult()
{
    Q().For<CatapultComp, EnemyKillCountComp>(
        [this](Entity entity, const CatapultComp& catapult, EnemyKillCountComp& kills) {
            // Kills are held at 0 for as long as the catapult has uses or a shot under way, so it
            // cannot earn its next turn by itself. When the last use is gone, the bow still waits
            // for `CatapultShootComp` to be removed.
            if (entity.HasComponent<CatapultShootComp>() || catapult.numberOfUseCount != 0)
                kills.killCount = 0;
            else
                SelectBow();
        });
}

// The way back to the bow without a click, used at the start and when a special weapon is spent.
// It does not ask `Accepts`, and finds the button itself because no caller has one to pass.
void WeaponSwitchUISystem::SelectBow()
{
    ResetSelectionRing();
    Q().For<TransformComp, BowButtonComp>([this](const TransformComp& pose, const BowButtonComp& button) {
        button.selectedRing->SetActive(true);
        CreateSwitchHandler(*pose.transform);
    });
    Get<CameraFollowSystem>().ChangeCamera(WeaponType::Bow);
}

void WeaponSwitchUISystem::ReadBowButton()
{
    OnClick<BowButtonComp>(WeaponType::Bow, [this](const Transform& button) {
        // The ability is also of type `Bow`, so changing the weapon type would not end it; only
        // this flag tells the two apart.
        SetAbilityActive(false);
        Select<BowButtonComp>(button, WeaponType::Bow);
    });
}

void WeaponSwitchUISystem::ReadCatapultButton()
{
    OnClick<CatapultButtonComp>(WeaponType::Catapult, [this](const Transform& button) {
        // Without payment nothing is selected, and the current weapon stays.
        if (TryActivate<CatapultComp>())
            Select<CatapultButtonComp>(button, WeaponType::Catapult);
    });
}

void WeaponSwitchUISystem::ReadAbilityButton()
{
    OnClick<MultipleArrowButtonComp>(WeaponType::Bow, [this](const Transform& button) {
        if (!TryActivate<MultipleArrowAbilityComp>())
            return;
        SetAbilityActive(true);
        Select<MultipleArrowButtonComp>(button, WeaponType::Bow);
    });
}

void WeaponSwitchUISystem::SetAbilityActive(bool active)
{
    Q().For<MultipleArrowAbilityComp>([active](MultipleArrowAbilityComp& ability) { ability.isActive = active; });
}

void WeaponSwitchUISystem::ResetSelectionRing()
{
    const auto deselect = [](const WeaponButton& button) { ShowSelected(button, false); };
    Q().For<BowButtonComp>(deselect);
    Q().For<CatapultButtonComp>(deselect);
    Q().For<MultipleArrowButtonComp>(deselect);
}

void WeaponSwitchUISystem::CreateSwitchHandler(const Transform& button)
{
    // The sibling index serves as the place on the ring, so the buttons must remain direct
    // children of it.
    world().CreateEntity(
        WeaponSwitchLayoutComp{.switchTimer = Timer(SwitchDuration), .childIndex = button.SiblingIndex()});
}

void WeaponSwitchUISystem::StepSwitches()
{
    Q().For<WeaponSwitchLayoutComp>([this](Entity entity, WeaponSwitchLayoutComp& turn) {
        // The timer moves first, so the frame that completes the turn still applies its last blend
        // before the entity is destroyed. Without a menu the turn runs out all the same, and
        // clicks are not held up for good.
        turn.switchTimer.Update(Time::Delta());
        if (const auto menu = Q().Include<RadialWeaponMenuComp>().Singleton<TransformComp>())
            TurnTowards(*menu.ref1().transform, turn.childIndex, turn.switchTimer.NormalizedTime());
        if (turn.switchTimer.Done())
            entity.Destroy();
    });
}

} // namespace Game::Scripts::GameUI
