#pragma once

#include "bridge/Bridge.h"
#include "core/Timer.h"
#include "engine/scene/Time.h"
#include "game/Shared/Checks.h"

// The words that every feature of the game uses.

namespace Game::Scripts {

using namespace Kelvo;

using Zorva::Core::Timer;
using Zorva::Ecs::Entity;
using Zorva::Ecs::IComponent;
using Zorva::Ecs::SystemBase;
using Zorva::EcsKelvo::GameObjectEntity;
using Zorva::EcsKelvo::SerializedComponent;
using Zorva::EcsKelvo::TransformComp;
namespace GameObjectEntityCreation = Zorva::EcsKelvo::GameObjectEntityCreation;

/// The transform of the last entity with `Marker`; empty if there is none.
template <class Marker>
Ref<Transform> FindTransform(const SystemBase& system)
{
    Ref<Transform> found;
    system.Q().Include<Marker>().template For<TransformComp>(
        [&](const TransformComp& pose) { found = pose.transform; });
    return found;
}

/// Likewise its position, or the origin.
template <class Marker>
Vec3 FindPosition(const SystemBase& system)
{
    const Ref<Transform> found = FindTransform<Marker>(system);
    return found ? found->Position() : Vec3();
}

} // namespace Game::Scripts
