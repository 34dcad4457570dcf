#pragma once

#include "ecs/SystemBase.h"

namespace Zorva::UI {

struct CurrencySpawnerComp;

/// Emits the icons; `TweenSystem` flies them.
class CurrencyUISystem : public Ecs::SystemBase
{
public:
    /// An `OverflowError` if the amount that waits to be emitted does not fit 32 bits.
    void Update();

private:
    int HighestBusyPriority() const;
    void Emit(Ecs::Entity spawnerEntity, CurrencySpawnerComp& spawner);
    void LaunchIcon(Ecs::Entity spawnerEntity, CurrencySpawnerComp& spawner, int share);
};

} // namespace Zorva::UI
