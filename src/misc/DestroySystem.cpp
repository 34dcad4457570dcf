/*
 * Destroys entities whose box has left the main camera's view, whose time has run out or whose
 * partner is gone. The partner check comes last, after the passes that may destroy a partner.
 */
#include "misc/DestroySystem.h"

#include "bridge/BoundComps.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "misc/MiscComps.h"

namespace Zorva::Misc {

using Ecs::Entity;
using EcsKelvo::TransformComp;

void DestroySystem::LateUpdate()
{
    DestroyOutOfScreen();
    DestroyExpired();
    DestroyWithoutPartner();
}

void DestroySystem::DestroyOutOfScreen()
{
    Q().For<TransformComp, DestroyOutOfScreenComp>(
        [this](Entity entity, const TransformComp& place, const DestroyOutOfScreenComp& box) {
            frustumPlaneBuffer = Kelvo::Camera::Main().GetFrustum();
            // Half the size is the reach from the centre: 4 units wide means 2 to each side.
            if (!Overlaps(frustumPlaneBuffer, {place.transform->Position(), box.boundSize / 2.0f}))
                entity.Destroy();
        });
}

void DestroySystem::DestroyExpired()
{
    Q().For<DestroyLaterComp>([](Entity entity, DestroyLaterComp& later) {
        // Tested before the countdown, so a lifetime of 0 ends in the first pass, and one that
        // reaches 0 here ends in the next.
        if (later.lifeTime <= 0)
            entity.Destroy();
        else
            later.lifeTime -= Kelvo::Time::Delta();
    });
}

void DestroySystem::DestroyWithoutPartner()
{
    Q().For<DestroyTogetherComp>([](Entity entity, const DestroyTogetherComp& partner) {
        if (!partner.entity.IsAlive())
            entity.Destroy();
    });
}

} // namespace Zorva::Misc
