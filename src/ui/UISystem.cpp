#include "ui/UISystem.h"

#include "bridge/GameObjectEntityCreation.h"
#include "ui/BarUISystem.h"
#include "ui/ButtonComps.h"
#include "ui/CurrencyUISystem.h"
#include "ui/ImageSystem.h"
#include "ui/MiscSystem.h"
#include "ui/PopupUISystem.h"
#include "ui/SelectionGroupSystem.h"
#include "ui/UIStateComps.h"

namespace Zorva::UI {

void UISystem::Update()
{
    SpawnFromButtons();
    Get<PopupUISystem>().Update();
    Get<BarUISystem>().Update();
    Get<CurrencyUISystem>().Update();
    Get<SelectionGroupSystem>().Update();
    HandleUIStateChanges();
}

void UISystem::HandleUIStateChanges()
{
    Get<PopupUISystem>().HandleUIStateChanges();
    Get<ImageSystem>().HandleUIStateChanges();
    Get<MiscSystem>().HandleStateChanges();
}

void UISystem::LateUpdate()
{
    Q().Include<UIStateChangedComp>().RemoveComponentAll<UIStateChangedComp>();
    Q().Include<ClickedComp>().RemoveComponentAll<ClickedComp>();
    Q().Include<ToggleChangedComp>().RemoveComponentAll<ToggleChangedComp>();
}

void UISystem::SpawnFromButtons()
{
    Q().Include<ClickedComp>().For<SpawnerButtonComp>(
        [this](const SpawnerButtonComp& button) { EcsKelvo::Instantiate(world(), button.entityPrefab); });
}

} // namespace Zorva::UI
