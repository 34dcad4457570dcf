#pragma once

#include "bridge/SerializedComponent.h"
#include "engine/canvas/Button.h"
#include "engine/content/Template.h"

namespace Zorva::UI {

/// Lasts until the end of the frame. Of several clicks it names the last.
struct ClickedComp : Ecs::IComponent
{
    Ecs::Entity buttonEntity;
};

/// Lasts until the end of the frame.
struct ToggleChangedComp : Ecs::IComponent
{};

/// A click marks the entity with `ClickedComp`. Removing this component disables that.
struct ButtonComp : Ecs::IComponent
{
    std::vector<Kelvo::Ref<Kelvo::Button>> buttons;
};
BOOST_DESCRIBE_STRUCT(ButtonComp, (), (buttons))

class ButtonSerialized : public EcsKelvo::SerializedComponent<ButtonComp>
{
public:
    ButtonComp GetComponent() override;
    std::optional<std::string> CH_Validate() const;

    /// These are marked too. They must be bound with this object or before it.
    std::vector<Kelvo::Ref<EcsKelvo::GameObjectEntity>> additionalEventReceivers;

private:
    void OnContentLoaded() override;
};
BOOST_DESCRIBE_STRUCT(ButtonSerialized, (EcsKelvo::SerializedComponent<ButtonComp>), (additionalEventReceivers))

struct ToggleButtonComp : Ecs::IComponent
{
    void OnContentLoaded() const;

    bool isOn = false;
    std::vector<Kelvo::Ref<Kelvo::Button>> buttons;
};
BOOST_DESCRIBE_STRUCT(ToggleButtonComp, (), (isOn, buttons))

class ToggleButtonSerialized : public EcsKelvo::SerializedComponent<ToggleButtonComp>
{
public:
    ToggleButtonComp GetComponent() override;
};
BOOST_DESCRIBE_STRUCT(ToggleButtonSerialized, (EcsKelvo::SerializedComponent<ToggleButtonComp>), ())

/// Instantiates the template whenever its entity gets a `ClickedComp`.
struct SpawnerButtonComp : Ecs::IComponent
{
    void OnContentLoaded() const;

    Kelvo::Template entityPrefab;
};
BOOST_DESCRIBE_STRUCT(SpawnerButtonComp, (), (entityPrefab))
using SpawnerButtonSerialized = EcsKelvo::SerializedComponent<SpawnerButtonComp>;

} // namespace Zorva::UI
