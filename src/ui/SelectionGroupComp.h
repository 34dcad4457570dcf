#pragma once

#include "bridge/SerializedComponent.h"

namespace Zorva::UI {

/// Makes buttons one choice, which may also be none of them. Each member needs a `UIStateComp`.
struct SelectionGroupComp : Ecs::IComponent
{
    /// Deselects every member.
    void Init() const;

    std::vector<Ecs::Entity> buttons;
};

class SelectionGroupSerialized : public EcsKelvo::SerializedComponent<SelectionGroupComp>
{
public:
    SelectionGroupComp GetComponent() override;

    /// They must be bound with this object or before it.
    std::vector<Kelvo::Ref<EcsKelvo::GameObjectEntity>> buttons;

private:
    void OnContentLoaded() override;
};
BOOST_DESCRIBE_STRUCT(SelectionGroupSerialized, (EcsKelvo::SerializedComponent<SelectionGroupComp>), (buttons))

} // namespace Zorva::UI
