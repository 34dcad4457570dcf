#include "game/Register.h"

#include "bridge/RegisterTypes.h"
#include "game/Character/HealthComps.h"
#include "game/Character/Player/PlayerComps.h"
#include "game/Character/Ragdoll/RagdollComp.h"
#include "game/GameUI/GameUIComps.h"
#include "game/GameUI/RadialButtonLayoutMono.h"
#include "game/Level/LevelController.h"
#include "game/Level/LevelState.h"
#include "game/LevelEnd/LevelEndComps.h"
#include "game/Parenting/ParentingComp.h"
#include "game/Plugins/Trajectory/TrajectoryExample.h"
#include "game/SceneManagement/CustomSceneManager.h"
#include "game/SceneManagement/PreloadMono.h"
#include "game/SceneManagement/SceneLoaderMono.h"
#include "game/Services/Register.h"
#include "game/SettingsUI/SettingsUIComp.h"
#include "game/Sound/SoundComps.h"
#include "game/Spawner/SpawnerComps.h"
#include "game/TempGame/TempSystem.h"
#include "game/TempGame/TestMono.h"
#include "game/Weapon/Ability/Bow/MultipleArrowComps.h"
#include "game/Weapon/Bow/BowComps.h"
#include "game/Weapon/Catapult/CatapultComps.h"
#include "game/Weapon/Trajectory/TrajectoryComps.h"

namespace Game {

using namespace Scripts;
using Zorva::EcsKelvo::RegisterTypes;

namespace {

void RegisterFlow(Registry& registry)
{
    registry.Classes<PreloadMono, SceneManagement::CustomSceneManager, SceneLoaderMono, LoadingUIMono>();
    registry.Classes<LevelController, PrefabReferences, LevelSettingsMono>();
    registry.beforeFirstScene.Subscribe([] { SceneManagement::CustomSceneManager::LevelNo = 0; });
    registry.afterFirstScene.Subscribe(&PreloadMono::CheckBootScene);
}

void RegisterWeapons(Registry& registry)
{
    using namespace Weapon::Ability::Bow;
    using namespace Weapon::Bow;
    using namespace Weapon::Catapult;
    RegisterTypes<Weapon::WeaponTypeSerialized, Weapon::EnemyKillCountSerialized>(registry);
    RegisterTypes<BowSerialized, BowStrecthComp, ResetBowComp, ArrowTrajectoryComp>(registry);
    RegisterTypes<ArrowSerialized, DelayArrowComp, MovingArrowComp, Parenting::ParentingComp>(registry);
    RegisterTypes<MultipleArrowAbilitySerialized, MultipleArrowHandlerComp, MultipleArrowAbilityArrowComp>(registry);
    RegisterTypes<CatapultSerialized, CatapultStretchComp, CatapultShootComp, CatapultTrajectoryComp>(registry);
    RegisterTypes<CatapultProjectileSerialized, Weapon::Trajectory::TrajectorySerialized>(registry);
}

void RegisterCharacters(Registry& registry)
{
    using namespace Character;
    using namespace Character::Enemy;
    using namespace Character::Player;
    RegisterTypes<HealthSerialized, DamageComp, DieComp, Ragdoll::RagdollSerialized>(registry);
    RegisterTypes<BasicEnemy::EnemySerialized, EnemyAttackComp, StopMovementComp>(registry);
    RegisterTypes<AnimationSerialized, HandleEventMono>(registry);
    RegisterTypes<Spawner::SpawnerSerialized, WaveWalkerSerialized, SplineSerialized, EnemyTargetSerialized>(registry);
    RegisterTypes<CameraFollowSerialized, MainCameraSerialized, CameraTargetSerialized, CameraChangeComp>(registry);
    RegisterTypes<PlayerFPSLookSerialized, PlayerTPSLookSerialized>(registry);
}

void RegisterSounds(Registry& registry)
{
    using namespace Sound;
    RegisterTypes<WeaponSoundSerialized, AbilitySoundSerialized, AudioSourceSerialized>(registry);
    RegisterTypes<EnemySoundSerialized, HitSoundSerialized>(registry);
}

void RegisterScreens(Registry& registry)
{
    using namespace GameUI;
    RegisterTypes<GameUISerialized, InGameUI::SettingsUISerialized>(registry);
    RegisterTypes<BowButtonSerialized, CatapultButtonSerialized, MultipleArrowButtonSerialized>(registry);
    RegisterTypes<RadialWeaponMenuSerialized, RadialWeaponLayoutContainerSerialized>(registry);
    RegisterTypes<RadialButtonLayoutMono, WeaponSwitchLayoutComp>(registry);
    RegisterTypes<LevelEndUI::ContinueButtonSerialized, LevelEndUI::RestartButtonSerialized>(registry);
}

} // namespace

void Register(Registry& registry)
{
    RegisterFlow(registry);
    RegisterWeapons(registry);
    RegisterCharacters(registry);
    RegisterSounds(registry);
    RegisterScreens(registry);
    Scripts::Services::Register(registry);
    RegisterTypes<TempGame::CubeSerialized, TestMono, ZorvaPlugins::Trajectory::TrajectoryExample>(registry);
}

} // namespace Game
