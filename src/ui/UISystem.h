#pragma once

#include "ecs/SystemBase.h"

namespace Zorva::UI {

/// Runs the toolkit's other systems. Call `Update` in every frame and `LateUpdate` after it, and each click and state
/// change is handled exactly once, in the frame in which it happens.
class UISystem : public Ecs::SystemBase
{
public:
    void Update();
    void HandleUIStateChanges();
    void LateUpdate();

private:
    void SpawnFromButtons();
};

} // namespace Zorva::UI
