#pragma once

#include "engine/physics/Body.h"
#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Character::Ragdoll {

/// The jointed double that takes an enemy's place when it dies.
struct RagdollComp : IComponent
{
    void OnContentLoaded() const;

    /// Gives the ragdoll the pose that the animated skeleton has now.
    void SyncTransforms() const;

    /// Sets the ragdoll free, so that it outlives the enemy.
    void Activate() const;
    void Activate(const Vec3& force, ForceMode forceMode) const;
    void Activate(const Vec3& position, const Vec3& force, ForceMode forceMode) const;

    /// An inactive child of the enemy.
    Ref<Object> ragdollGameObject;
    std::vector<Ref<Transform>> ragdollBoneTransforms;
    /// The animated skeleton's bones, index for index.
    std::vector<Ref<Transform>> ragdollBoneTransformRefs;
    std::vector<Ref<Body>> ragdollRigidbodies;
};
BOOST_DESCRIBE_STRUCT(RagdollComp, (),
                      (ragdollGameObject, ragdollBoneTransforms, ragdollBoneTransformRefs, ragdollRigidbodies))
using RagdollSerialized = SerializedComponent<RagdollComp>;

} // namespace Game::Scripts::Character::Ragdoll
