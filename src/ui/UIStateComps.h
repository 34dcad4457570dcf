#pragma once

#include "bridge/SerializedComponent.h"

namespace Zorva::UI {

struct UIStateComp : Ecs::IComponent
{
    static constexpr int ACTIVE_STATE = 0;
    static constexpr int INACTIVE_STATE = 1;

    /// From 2 upward it is a custom state, which only a sprite swapper makes sense of.
    int state = ACTIVE_STATE;
};
BOOST_DESCRIBE_STRUCT(UIStateComp, (), (state))
using UIStateSerialized = EcsKelvo::SerializedComponent<UIStateComp>;

/// Lasts until the end of the frame.
struct UIStateChangedComp : Ecs::IComponent
{
    bool immediate = false;
};

/// Shows one object in the active state, the other in the inactive state, and neither in a custom one.
struct GameObjectActiveToggleComp : Ecs::IComponent
{
    void OnContentLoaded() const;

    Kelvo::Ref<Kelvo::Object> active;
    Kelvo::Ref<Kelvo::Object> inactive;
};
BOOST_DESCRIBE_STRUCT(GameObjectActiveToggleComp, (), (active, inactive))
using GameObjectActiveToggleSerialized = EcsKelvo::SerializedComponent<GameObjectActiveToggleComp>;

constexpr int StateFor(bool active)
{
    return active ? UIStateComp::ACTIVE_STATE : UIStateComp::INACTIVE_STATE;
}

/// Writes the state and announces it, even if it is the same as before. A dead element is left alone.
void AnnounceState(Ecs::Entity element, int state);
/// The same, but only for a different state.
void ChangeState(Ecs::Entity element, int state);

} // namespace Zorva::UI
