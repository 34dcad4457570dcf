/*
 * Load-time checks that turn down a prefab whose copy would not become an entity at once, or would
 * never take itself away.
 */
#include "game/Shared/Needs.h"

#include "misc/MiscComps.h"

namespace Game::Scripts {

void Detail::CheckBinding(const Kelvo::Object& root, std::string_view field)
{
    const auto* binding = root.Get<Zorva::EcsKelvo::GameObjectEntity>();
    // The pointer is tested before its flag, so a missing component fails the check and is not
    // dereferenced.
    Check(root.IsActiveSelf() && binding && binding->spawnOnAwake, field,
          "must be active and have a GameObjectEntity with \"spawnOnAwake\" on");
}

void CheckEffect(const Kelvo::Template& prefab, std::string_view field)
{
    CheckPrefab<Zorva::Misc::DestroyLaterComp>(prefab, field);
}

} // namespace Game::Scripts
