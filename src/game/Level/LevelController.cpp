/*
 * Builds a level and then drives its systems by hand, in a fixed order. `StartLevel` creates the
 * world, binds the waiting objects to entities, checks them, injects what the systems share and
 * wakes those that need it. From then on `OnFrame` runs the settings, HUD and arrow detection
 * every time, but the rest of play only when not paused, and `OnAfterFrame` runs the late updates.
 * Physics steps are counted in between and passed on through `LevelState`.
 */
#include "game/Level/LevelController.h"

#include "base/Log.h"
#include "cheat/CheatManager.h"
#include "engine/content/Field.h"
#include "engine/content/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Stage.h"
#include "game/Character/DamageSystem.h"
#include "game/Character/Enemy/EnemyAnimationSystem.h"
#include "game/Character/Enemy/EnemyAttackSystem.h"
#include "game/Character/Enemy/EnemyDeathSystem.h"
#include "game/Character/Enemy/EnemyMovementSystem.h"
#include "game/Character/Player/CameraFollowSystem.h"
#include "game/Character/Player/PlayerComps.h"
#include "game/Character/Player/PlayerFPSLookSystem.h"
#include "game/Character/Player/PlayerTPSLookSystem.h"
#include "game/GameUI/GameUISystem.h"
#include "game/GameUI/WeaponSwitchUISystem.h"
#include "game/Level/LevelState.h"
#include "game/LevelEnd/LevelEndDetectionSystem.h"
#include "game/LevelEnd/LevelEndUISystem.h"
#include "game/Parenting/ParentingSystem.h"
#include "game/SettingsUI/SettingsSystem.h"
#include "game/Spawner/SpawnerSystem.h"
#include "game/Weapon/Ability/Bow/MultipleArrowAbilitySystem.h"
#include "game/Weapon/Bow/ArrowDetectionSystem.h"
#include "game/Weapon/Bow/BowSystem.h"
#include "game/Weapon/Catapult/CatapultProjectileDetectionSystem.h"
#include "game/Weapon/Catapult/CatapultSystem.h"
#include "game/Weapon/Trajectory/TrajectorySystem.h"
#include "input/JoystickSystem.h"
#include "misc/CoroutineSystem.h"
#include "misc/DestroySystem.h"
#include "tween/TweenSystem.h"

namespace Game::Scripts {

using namespace Character;
using namespace Character::Enemy;
using namespace Character::Player;
using namespace Weapon::Bow;
using namespace Weapon::Catapult;
using Weapon::Trajectory::TrajectorySystem;
using Zorva::Cheat::CheatManager;

namespace {

constexpr int EntityCapacity = 64;

} // namespace

void LevelController::OnCreate()
{
    try
    {
        // Only a `Zorva::Error` is reported as a content failure; other exceptions pass through.
        StartLevel();
    }
    catch (const Zorva::Error& failure)
    {
        // Half a level cannot be played, and only its content can be at fault.
        SetEnabled(false);
        Place{.file = Scenes::ActivePath() + ".json"}.Fail({}, failure.what());
    }
}

void LevelController::StartLevel()
{
    // The manager is built on the world, so the world comes first. The members are declared in the
    // same order, which destroys the manager before the world.
    world = std::make_unique<Zorva::Ecs::World>(EntityCapacity);
    sm = std::make_unique<Zorva::Ecs::SystemManager>(*world);
    Zorva::Log::Info("Number Of Entities: {0}", GameObjectEntityCreation::PendingCount());
    LoadGameObjectEntities();
    // The queries in here would find nothing before the objects are bound, and the systems woken
    // below should not meet an incomplete level.
    CheckLevel();

    CheatManager::Add(*this, false);
    // Subscribed before the first `Get` below, as a system announced earlier would be missing from
    // the cheats.
    sm->onNewSystem.Subscribe([](SystemBase& system) { CheatManager::Add(system, false); });
    // Has to come before the systems are woken, because they look up the shared state through
    // injection.
    InjectSharedObjects();

    Get<InGameUI::SettingsSystem>().Awake();
    Get<GameUI::GameUISystem>().UpdateLevelNo();
    Get<LevelEndUI::LevelEndDetectionSystem>().Awake();
    // Comes before the weapon ring, whose `Awake` selects the bow and so already asks this system
    // to change the camera.
    Get<CameraFollowSystem>().Awake();
    Get<GameUI::WeaponSwitchUISystem>().Awake();
}

void LevelController::LoadGameObjectEntities()
{
    // Runs at the start of the level, and can be called again through its cheat mark.
    GameObjectEntityCreation::BindNewGameObjectsToEntities(GetWorld());
}

void LevelController::CheckLevel() const
{
    const auto need = [](bool present, std::string_view what) {
        if (!present)
            throw Zorva::ContentError(fmt::format("the level has no {}", what));
    };

    // One weapon of type `Bow` is enough, so the results are joined with "or" over all weapons.
    bool bowHasView = false;
    world->Q().For<Weapon::WeaponTypeComp>(
        [&](const Weapon::WeaponTypeComp& weapon) { bowHasView |= weapon.weaponType == Weapon::WeaponType::Bow; });

    need(!world->Q().Include<SplineComp>().IsEmpty(), "path (SplineSerialized)");
    need(bowHasView && !world->Q().Include<BowComp>().IsEmpty(), "bow (BowSerialized and WeaponTypeSerialized)");
    need(!world->Q().Include<CameraFollowComp>().IsEmpty(), "camera rig (CameraFollowSerialized)");
    need(Camera::FindMain() && !world->Q().Include<MainCameraComp>().IsEmpty(),
         "camera (Camera and MainCameraSerialized)");
    // Unlike the check for the bow, this must hold for each weapon. `IsAlive` is tested first, so
    // a dead entity is never asked for its components.
    world->Q().For<Weapon::WeaponTypeComp>([&](const Weapon::WeaponTypeComp& weapon) {
        const Entity view = weapon.cameraTarget->entity;
        need(view.IsAlive() && view.HasComponent<CameraTargetComp>(), "view for a weapon (CameraTargetSerialized)");
    });

    // `WeaponSwitchUISystem::IsUsingSpecialWeapon` would take a boulder placed in the level for a
    // thrown one, unless a catapult held it.
    if (!world->Q().Include<CatapultProjectileComp>().IsEmpty() ||
        !world->Q().Include<Weapon::Trajectory::TrajectoryComp>().IsEmpty())
        throw Zorva::ContentError("the level holds a boulder or an aim preview, which only a weapon can make");
}

void LevelController::InjectSharedObjects()
{
    const auto* authored = Stage::FindFirst<LevelSettingsMono>();
    const auto levelState = std::make_shared<LevelState>();
    world->Inject(levelState);
    // A plain pointer passes on no ownership, so the references must live as long as systems use
    // them.
    world->Inject(&*prefabReferences);
    world->Inject(std::make_shared<LevelEvents>());
    // A level without a `LevelSettingsMono` gets the defaults.
    world->Inject(std::make_shared<LevelSettings>(authored ? authored->levelSettings : LevelSettings{}));
    CheatManager::Add(*levelState, true);
}

void LevelController::OnFrame()
{
    LevelState& level = *world->GetInjection<LevelState>();
    // Two physics steps since the last frame make this 2, and a frame without any makes it 0. It
    // is kept up to date during a pause too.
    level.nFixedUpdateCall = fixedUpdateCounter;

    // Settings and HUD stay outside the pause, or nothing here could react to the player while
    // paused. `paused` is read after them, so a change they make counts in this same frame.
    Get<InGameUI::SettingsSystem>().Update();
    Get<GameUI::GameUISystem>().Update();
    if (!level.paused)
        UpdatePlay();

    // Arrows fly on during a pause, and would pass through things unseen.
    Get<ArrowDetectionSystem>().Update();
}

// Once the level has ended, the player's look and weapon systems and the enemies' attacks stop,
// while movement, animation, deaths and the end screen carry on.
void LevelController::UpdatePlay()
{
    const LevelState& level = *world->GetInjection<LevelState>();

    Get<Zorva::Input::JoystickSystem>().Update();
    if (level.state == LevelState::GameState::Game)
    {
        Get<PlayerFPSLookSystem>().Update();
        Get<PlayerTPSLookSystem>().Update();
        Get<BowSystem>().Update();
        Get<CatapultSystem>().Update();
    }
    Get<Weapon::Ability::Bow::MultipleArrowAbilitySystem>().Update();
    Get<DamageSystem>().Update();
    Get<EnemyMovementSystem>().Update();
    // The state is read again here, so a change made by the systems above already holds back the
    // attacks.
    if (level.state == LevelState::GameState::Game)
        Get<EnemyAttackSystem>().Attack();
    Get<EnemyAnimationSystem>().Update();
    Get<EnemyDeathSystem>().Update();
    Get<TrajectorySystem>().Update();
    Get<CatapultProjectileDetectionSystem>().Update();
    Get<CameraFollowSystem>().Update();
    Get<Spawner::SpawnerSystem>().Update();
    Get<GameUI::WeaponSwitchUISystem>().Update();
    // Follows enemy deaths and the spawner, so that it judges the enemies and spawners left after
    // this frame's changes.
    Get<LevelEndUI::LevelEndDetectionSystem>().Update();
    Get<LevelEndUI::LevelEndUISystem>().Update();
    Get<Zorva::Tween::TweenSystem>().Update();
    Get<Zorva::Misc::CoroutineSystem>().Update();
}

void LevelController::OnAfterFrame()
{
    // The frame has used the count by now; steps from here on belong to the next one.
    fixedUpdateCounter = 0;
    Get<CameraFollowSystem>().LateUpdate();
    Get<Zorva::Misc::DestroySystem>().LateUpdate();
    Get<Parenting::ParentingSystem>().LateUpdate();
    Get<TrajectorySystem>().LateUpdate();
    Get<CatapultProjectileDetectionSystem>().LateUpdate();
}

} // namespace Game::Scripts
