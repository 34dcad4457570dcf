/*
 * Swaps an animated enemy for its ragdoll: the pose is copied, the ragdoll is detached and
 * switched on, and the overloads then push its bodies.
 */
#include "game/Character/Ragdoll/RagdollComp.h"

#include "engine/physics/Physics.h"

namespace Game::Scripts::Character::Ragdoll {

void RagdollComp::OnContentLoaded() const
{
    CheckReferences(*this);
    Check(ragdollBoneTransforms.size() == ragdollBoneTransformRefs.size(), "ragdollBoneTransforms",
          "must be as long as \"ragdollBoneTransformRefs\"");
}

void RagdollComp::SyncTransforms() const
{
    for (std::size_t i = 0; i < ragdollBoneTransformRefs.size(); ++i)
    {
        const Transform& animated = *ragdollBoneTransformRefs[i];
        // Local poses are copied, so the two skeletons must have matching hierarchies.
        Zorva::At(ragdollBoneTransforms, i)->SetLocalPose(animated.LocalPosition(), animated.LocalRotation());
    }
    // Hands the new poses to the physics before any force is applied.
    Physics::SyncTransforms();
}

void RagdollComp::Activate() const
{
    SyncTransforms();
    ragdollGameObject->GetTransform().SetParent(nullptr);
    ragdollGameObject->SetActive(true);
}

void RagdollComp::Activate(const Vec3& force, ForceMode forceMode) const
{
    Activate();
    // Each body gets the full force; it is not shared out among them.
    for (const Ref<Body>& body : ragdollRigidbodies)
        body->AddForce(force, forceMode);
}

void RagdollComp::Activate(const Vec3& position, const Vec3& force, ForceMode forceMode) const
{
    Activate();
    for (const Ref<Body>& body : ragdollRigidbodies)
        body->AddForceAt(force, position, forceMode);
}

} // namespace Game::Scripts::Character::Ragdoll
