#include "ui/RegisterPanels.h"

#include "bridge/RegisterTypes.h"
#include "ui/BarComps.h"
#include "ui/CurrencyComps.h"
#include "ui/PopupComps.h"
#include "ui/ScrollViewComps.h"

namespace Zorva::UI {

void RegisterPanels(Kelvo::Registry& registry)
{
    using EcsKelvo::RegisterTypes;
    RegisterTypes<BarSerialized, BarPointsSerialized>(registry);
    RegisterTypes<CurrencyDataSerialized, CurrencyReferenceSerialized, CurrencySpawnerSerialized>(registry);
    RegisterTypes<PopupSerialized, PopupAnimationSerialized>(registry);
    RegisterTypes<InfiniteScrollViewSerialized, PagedScrollViewSerialized, PageButtonSerialized>(registry);
}

} // namespace Zorva::UI
