#pragma once

#include "engine/content/Content.h"

namespace Game::Scripts {

/// Instantiates a resource that the game cannot go on without, and returns the T on its root.
template <class T>
T& InstantiateResource(std::string_view name)
{
    T* behaviour = Kelvo::Instantiate(Kelvo::Content::LoadResource(name)).Get<T>();
    if (!behaviour)
        Kelvo::Place{.file = "resources/" + std::string(name) + ".json"}.Fail(
            "components", "the root has no " + Zorva::SimpleName(typeid(T)));
    return *behaviour;
}

} // namespace Game::Scripts
