#pragma once

#include "bridge/GameObjectEntity.h"
#include "ecs/World.h"

namespace Zorva::EcsKelvo {

/// Marks, for an editor, a field that is shown expanded.
struct ComponentForceExpandAttribute
{};

/// Marks, for an editor, a record that can be authored.
struct SerializedComponentAttribute
{};

class SerializedComponentBase : public Kelvo::Behaviour
{
public:
    virtual int GetId() const = 0;
    virtual void SetValue(Ecs::Archetype& archetype, int archetypeIdx) = 0;

    bool hiddenInInspector = false;

protected:
    /// For a value hook. The entity has its archetype by then, but not yet all of its values.
    Ecs::Entity OwnEntity() const { return Owner().Require<GameObjectEntity>().entity; }
};

/// Carries one authored value until its object is bound. Content writes the component's fields directly:
/// `"HealthSerialized": {"health": 1}`.
///
/// Without a value hook an alias will do. A subclass needs a description that names this base, even an empty one:
/// `BOOST_DESCRIBE_STRUCT(BowSerialized, (SerializedComponent<BowComp>), ())`.
template <Ecs::Component C>
class SerializedComponent : public SerializedComponentBase
{
public:
    using ComponentType = C;
    static constexpr std::string_view InlinedField = "component";

    int GetId() const final { return Ecs::ComponentInfo<C>::Id(); }

    void SetValue(Ecs::Archetype& archetype, int archetypeIdx) final
    {
        Require(archetype.GetComponentPool<C>(), "The component's pool").SetNewComponent(archetypeIdx, GetComponent());
    }

    /// The value hook. It runs for each binding, so again whenever a pooled view is reused. It must not add or remove
    /// components: an initializer can.
    virtual C GetComponent() { return component; }

    C component{};

protected:
    /// Calls the component's own `OnContentLoaded`, which may take the object. An override must call this one.
    void OnContentLoaded() override
    {
        if constexpr (requires { component.OnContentLoaded(Owner()); })
            component.OnContentLoaded(Owner());
        else if constexpr (requires { component.OnContentLoaded(); })
            component.OnContentLoaded();
    }

    BOOST_DESCRIBE_CLASS(SerializedComponent, (), (component), (), ())
};

} // namespace Zorva::EcsKelvo
