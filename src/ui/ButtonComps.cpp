/*
 * Turns clicks on canvas buttons into components on entities. When a button or toggle is bound,
 * `GetComponent` subscribes to its canvas buttons; a click then marks the receivers with
 * `ClickedComp`, or flips the toggle and marks it as changed. The handlers hold entities rather
 * than these objects, and check that an entity is still alive before using it.
 */
#include "ui/ButtonComps.h"

#include "core/Authoring.h"

namespace Zorva::UI {

using Ecs::Entity;

namespace {

void DeliverClick(Entity button, const std::vector<Entity>& receivers)
{
    if (!button.IsAlive() || !button.HasComponent<ButtonComp>())
        return;
    for (const Entity receiver : receivers)
        if (receiver.IsAlive())
            receiver.AddComponent(ClickedComp{.buttonEntity = button});
}

void Flip(Entity toggle)
{
    if (!toggle.IsAlive() || !toggle.HasComponent<ToggleButtonComp>())
        return;
    bool& isOn = toggle.GetComponent<ToggleButtonComp>().isOn;
    // Written before the marker is added, because adding a component may move this one and leave
    // the reference dangling.
    isOn = !isOn;
    toggle.AddComponent<ToggleChangedComp>();
}

} // namespace

ButtonComp ButtonSerialized::GetComponent()
{
    const Entity own = OwnEntity();
    std::vector<Entity> receivers = EcsKelvo::ZorToEntityArray(additionalEventReceivers);
    // The button's own entity is always a receiver, so the additional list may be empty.
    receivers.insert(receivers.begin(), own);
    // Each call subscribes once more, so a second call for the same entity would deliver every
    // click twice.
    for (const auto& button : component.buttons)
        button->onClick.Subscribe([own, receivers] { DeliverClick(own, receivers); });
    return component;
}

std::optional<std::string> ButtonSerialized::CH_Validate() const
{
    if (component.buttons.empty())
        return "No button assigned";
    return std::nullopt;
}

void ButtonSerialized::OnContentLoaded()
{
    Core::RequireAuthored(component.buttons, "buttons");
    Core::RequireAuthored(additionalEventReceivers, "additionalEventReceivers");
}

void ToggleButtonComp::OnContentLoaded() const
{
    Core::RequireAuthored(buttons, "buttons");
}

ToggleButtonComp ToggleButtonSerialized::GetComponent()
{
    // Several canvas buttons may drive one toggle, and each click on any of them flips the same
    // value.
    for (const auto& button : component.buttons)
        button->onClick.Subscribe([own = OwnEntity()] { Flip(own); });
    return component;
}

void SpawnerButtonComp::OnContentLoaded() const
{
    Core::RequireAuthored(entityPrefab, "entityPrefab");
}

} // namespace Zorva::UI
