#include "game/Register.h"

#include "game/Character/Enemy/Register.h"
#include "game/Character/Player/Register.h"
#include "game/Character/Register.h"
#include "game/GameUI/Register.h"
#include "game/Level/Register.h"
#include "game/LevelEnd/Register.h"
#include "game/Parenting/Register.h"
#include "game/Plugins/Trajectory/Register.h"
#include "game/SceneManagement/Register.h"
#include "game/Services/Register.h"
#include "game/SettingsUI/Register.h"
#include "game/Sound/Register.h"
#include "game/Spawner/Register.h"
#include "game/TempGame/Register.h"
#include "game/Weapon/Ability/Bow/Register.h"
#include "game/Weapon/Bow/Register.h"
#include "game/Weapon/Catapult/Register.h"
#include "game/Weapon/Register.h"
#include "game/Weapon/Trajectory/Register.h"

namespace Game {

// Each feature folder registers its own types: every type listed costs the compiler its pools and its loading code,
// and one list of them all took half a minute to compile. Component ids follow this order, but nothing that is saved
// or loaded depends on them; start-up hooks run in the order in which they subscribe.
void Register(Kelvo::Registry& registry)
{
    using namespace Scripts;
    SceneManagement::Register(registry);
    Level::Register(registry);
    Weapon::Register(registry);
    Weapon::Bow::Register(registry);
    Parenting::Register(registry);
    Weapon::Ability::Bow::Register(registry);
    Weapon::Catapult::Register(registry);
    Weapon::Trajectory::Register(registry);
    Character::Register(registry);
    Character::Enemy::Register(registry);
    Spawner::Register(registry);
    Character::Player::Register(registry);
    Sound::Register(registry);
    GameUI::Register(registry);
    InGameUI::Register(registry);
    LevelEndUI::Register(registry);
    Services::Register(registry);
    TempGame::Register(registry);
    ZorvaPlugins::Trajectory::Register(registry);
}

} // namespace Game
