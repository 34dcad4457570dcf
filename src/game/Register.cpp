#include "game/Register.h"

#include "game/RegisterFeatures.h"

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
