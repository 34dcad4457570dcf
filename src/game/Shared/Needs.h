#pragma once

#include "bridge/GameObjectEntity.h"
#include "bridge/RegisterTypes.h"
#include "game/Shared/Checks.h"

// For `OnContentLoaded`: the components that systems fetch from an entity without asking whether they are there.

namespace Game::Scripts {

namespace Detail {

void CheckBinding(const Kelvo::Object& root, std::string_view field);

} // namespace Detail

/// Throws a `ContentError` about `field` unless `object` is authored with each of the components.
template <class... Needed>
void CheckHas(const Kelvo::Object& object, std::string_view field)
{
    using namespace Zorva::EcsKelvo;
    (Check(object.Get<SerializedComponent<Needed>>(), field,
           "must have " + Zorva::EcsKelvo::Detail::AuthoringNameOf(typeid(Needed))),
     ...);
}

/// A copy of `prefab` must become an entity at once, and have each of the components.
template <class... Needed>
void CheckPrefab(const Kelvo::Template& prefab, std::string_view field)
{
    Detail::CheckBinding(prefab.Root(), field);
    CheckHas<Needed...>(prefab.Root(), field);
}

/// A copy of `prefab` must take itself away again.
void CheckEffect(const Kelvo::Template& prefab, std::string_view field);

} // namespace Game::Scripts
