#include "bridge/RegisterTypes.h"
#include "ui/BarComps.h"
#include "ui/CurrencyComps.h"
#include "ui/RegisterParts.h"

namespace Zorva::UI {

void RegisterBarsAndCounters(Kelvo::Registry& registry)
{
    using EcsKelvo::RegisterTypes;
    RegisterTypes<BarSerialized, BarPointsSerialized>(registry);
    RegisterTypes<CurrencyDataSerialized, CurrencyReferenceSerialized, CurrencySpawnerSerialized>(registry);
}

} // namespace Zorva::UI
