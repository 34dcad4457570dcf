#pragma once

#include "base/Steps.h"
#include "ecs/SystemBase.h"

namespace Zorva::Misc {

/// Runs routines, each on an entity of its own.
class CoroutineSystem : public Ecs::SystemBase
{
public:
    /// Returns the host; destroying it ends the routine. The routine's own code first runs in the second `Update`.
    Ecs::Entity StartCoroutine(Steps enumerator);

    static Steps RunAndDestroy(Ecs::Entity entity, Steps enumerator);

    void Update();
};

inline Ecs::Entity StartCoroutine(const Ecs::SystemBase& systemBase, Steps enumerator)
{
    return systemBase.Get<CoroutineSystem>().StartCoroutine(std::move(enumerator));
}

} // namespace Zorva::Misc
