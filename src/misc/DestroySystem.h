/*
 * Declares the system that destroys entities out of view, out of time or without their partner.
 */
#pragma once

#include "ecs/SystemBase.h"
#include "engine/math/Geometry.h"

namespace Zorva::Misc {

class DestroySystem : public Ecs::SystemBase
{
public:
    void LateUpdate();

private:
    void DestroyOutOfScreen();
    void DestroyExpired();
    void DestroyWithoutPartner();

    Kelvo::Frustum frustumPlaneBuffer;
};

} // namespace Zorva::Misc
