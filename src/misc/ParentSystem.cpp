/*
 * Places each detached object by its former parent's current pose and its stored offset. Once the
 * parent is gone, the following ends or, after a delay, the entity is destroyed.
 */
#include "misc/ParentSystem.h"

#include "bridge/BoundComps.h"
#include "engine/scene/Time.h"
#include "misc/MiscComps.h"

namespace Zorva::Misc {

using EcsKelvo::TransformComp;

void ParentSystem::Update()
{
    Q().For<DetachAndFollowParentComp, TransformComp>(
        [](Ecs::Entity entity, DetachAndFollowParentComp& follow, const TransformComp& place) {
            // The offset goes through ToWorld, so a parent that turns also swings the object
            // around itself.
            if (const Kelvo::Transform* parent = follow.parentTransform.Get())
                place.transform->SetPose(parent->ToWorld(follow.localPos), parent->Rotation() * follow.localRot);
            else if (!follow.destroyIfParentIsNull)
                entity.RemoveComponent<DetachAndFollowParentComp>();
            else if (follow.destroyDelayTimer.Update(Kelvo::Time::Delta()))
                entity.Destroy();
        });
}

} // namespace Zorva::Misc
