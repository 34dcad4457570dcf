/*
 * Passes one registry to each package in a fixed sequence, with the game's own package last, so
 * anything the registry keeps in call order has the game behind the packages listed before it. A
 * new package needs its own call here besides its include.
 */
#include "app/Packages.h"

#include "analytics/Register.h"
#include "bridge/Register.h"
#include "cheat/Register.h"
#include "core/Register.h"
#include "game/Register.h"
#include "input/Register.h"
#include "misc/Register.h"
#include "save/Register.h"
#include "scenes/Register.h"
#include "services/Register.h"
#include "tween/Register.h"
#include "ui/Register.h"

namespace App {

void RegisterPackages(Kelvo::Registry& registry)
{
    Zorva::Core::Register(registry);
    Zorva::EcsKelvo::Register(registry);
    Zorva::Misc::Register(registry);
    Zorva::Tween::Register(registry);
    Zorva::Input::Register(registry);
    Zorva::UI::Register(registry);
    Zorva::Services::Register(registry);
    Zorva::ZorvaAnalytics::Register(registry);
    Zorva::Save::Register(registry);
    Zorva::SceneManager::Register(registry);
    Zorva::Cheat::Register(registry);
    Game::Register(registry);
}

} // namespace App
