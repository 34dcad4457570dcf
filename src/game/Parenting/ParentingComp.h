#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Parenting {

/// Keeps an arrow in what it hit. It does not become a real child, since it must go back to its pool when that
/// thing is destroyed.
struct ParentingComp : IComponent
{
    Ref<Transform> parentTransform;
    Vec3 localPosition;
    Quat localRotation;
};

} // namespace Game::Scripts::Parenting
