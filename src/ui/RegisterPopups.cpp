#include "bridge/RegisterTypes.h"
#include "ui/PopupComps.h"
#include "ui/RegisterParts.h"
#include "ui/ScrollViewComps.h"

namespace Zorva::UI {

void RegisterPopupsAndScrollViews(Kelvo::Registry& registry)
{
    using EcsKelvo::RegisterTypes;
    RegisterTypes<PopupSerialized, PopupAnimationSerialized>(registry);
    RegisterTypes<InfiniteScrollViewSerialized, PagedScrollViewSerialized, PageButtonSerialized>(registry);
}

} // namespace Zorva::UI
