#include "app/Packages.h"

#include "bridge/Register.h"
#include "core/Register.h"
#include "input/Register.h"
#include "misc/Register.h"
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
}

} // namespace App
