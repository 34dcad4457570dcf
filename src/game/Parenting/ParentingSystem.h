#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Parenting {

/// Moves stuck arrows with what they are stuck in, and destroys them when that is gone.
class ParentingSystem : public SystemBase
{
public:
    void LateUpdate();
};

} // namespace Game::Scripts::Parenting
