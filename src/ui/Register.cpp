#include "ui/Register.h"

#include "bridge/RegisterTypes.h"
#include "ui/ButtonComps.h"
#include "ui/CameraCanvasTransform.h"
#include "ui/CanvasMono.h"
#include "ui/InfiniteScrollViewMono.h"
#include "ui/PagedScrollViewMono.h"
#include "ui/PopupComps.h"
#include "ui/RegisterParts.h"
#include "ui/SelectionGroupComp.h"
#include "ui/UIStateComps.h"
#include "ui/VisualComps.h"

namespace Zorva::UI {

void Register(Kelvo::Registry& registry)
{
    using EcsKelvo::RegisterTypes;
    RegisterTypes<UIStateSerialized, UIStateChangedComp, GameObjectActiveToggleSerialized>(registry);
    RegisterTypes<ButtonSerialized, ClickedComp, ToggleButtonSerialized, ToggleChangedComp>(registry);
    RegisterTypes<SpawnerButtonSerialized, SelectionGroupSerialized>(registry);
    RegisterTypes<TextSerialized, ImageSerialized, ImageSpriteSwapperSerialized>(registry);
    RegisterBarsAndCounters(registry);
    RegisterPopupsAndScrollViews(registry);
    registry.Classes<ButtonMono, InfiniteScrollViewMono, PagedScrollViewMono, CanvasMono, CameraCanvasTransform>();

    // Any later, and a popup that the first scene binds would miss the stack.
    registry.beforeFirstScene.Subscribe(PopupComp::Init);
}

} // namespace Zorva::UI
