#include "ui/Register.h"

#include "bridge/RegisterTypes.h"
#include "ui/ButtonMono.h"

namespace Zorva::UI {

void Register(Kelvo::Registry& registry)
{
    EcsKelvo::RegisterTypes<ButtonMono>(registry);
}

} // namespace Zorva::UI
