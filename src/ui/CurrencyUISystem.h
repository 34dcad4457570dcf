#pragma once

#include "ecs/SystemBase.h"

namespace Zorva::UI {

struct CurrencySpawnerComp;

/// Emits the icons; `TweenSystem` flies them.
class CurrencyUISystem : public Ecs::SystemBase
{
public:
    /// A spawner whose amount that waits to be emitted does not fit 32 bits is logged as an error and emits nothing;
    /// the others go on.
    void Update();

private:
    int HighestBusyPriority() const;
    void Emit(Ecs::Entity spawnerEntity, CurrencySpawnerComp& spawner);
    void LaunchIcon(Ecs::Entity spawnerEntity, CurrencySpawnerComp& spawner, int share);
};

} // namespace Zorva::UI
