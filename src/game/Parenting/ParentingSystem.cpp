/*
 * Recomputes the world pose of each stuck entity from its parent's current pose, once per late
 * update, so the stored local pose never changes.
 */
#include "game/Parenting/ParentingSystem.h"

#include "game/Parenting/ParentingComp.h"

namespace Game::Scripts::Parenting {

void ParentingSystem::LateUpdate()
{
    Q().For<TransformComp, ParentingComp>([](Entity entity, const TransformComp& pose, const ParentingComp& stuck) {
        // The parent's rotation must come first in the product: rotations do not commute, and the
        // local one is relative to the parent.
        if (const Transform* parent = stuck.parentTransform.Get())
            pose.transform->SetPose(parent->ToWorld(stuck.localPosition), parent->Rotation() * stuck.localRotation);
        else
            entity.Destroy();
    });
}

} // namespace Game::Scripts::Parenting
