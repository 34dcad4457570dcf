/*
 * Holds the data that the misc systems work on, and the wrappers through which it is authored on
 * objects. Described fields are set by the author, while GetComponent works out links to partners
 * and parents. CoroutineSystem, DestroySystem and ParentSystem then act on the components of their
 * kind.
 */
#pragma once

#include "bridge/SerializedComponent.h"
#include "core/Routine.h"
#include "core/Timer.h"
#include "engine/animation/Animator.h"

namespace Zorva::Misc {

struct CoroutineComp : Ecs::IComponent
{
    Core::Routine routine;
};

// DestroySystem counts this down and destroys the entity in the first pass that finds it at 0 or
// below.
struct DestroyLaterComp : Ecs::IComponent
{
    /// Seconds left.
    float lifeTime = 0;
};
BOOST_DESCRIBE_STRUCT(DestroyLaterComp, (), (lifeTime))
using DestroyLaterSerialized = EcsKelvo::SerializedComponent<DestroyLaterComp>;

struct DestroyOutOfScreenComp : Ecs::IComponent
{
    /// The full size of a box around the object's position.
    Kelvo::Vec3 boundSize;
};
BOOST_DESCRIBE_STRUCT(DestroyOutOfScreenComp, (), (boundSize))

class DestroyOutOfScreenCompSerialized : public EcsKelvo::SerializedComponent<DestroyOutOfScreenComp>
{};
BOOST_DESCRIBE_STRUCT(DestroyOutOfScreenCompSerialized, (EcsKelvo::SerializedComponent<DestroyOutOfScreenComp>), ())

struct DestroyTogetherComp : Ecs::IComponent
{
    /// The partner.
    Ecs::Entity entity;
};

class DestroyTogetherSerialized : public EcsKelvo::SerializedComponent<DestroyTogetherComp>
{
public:
    DestroyTogetherComp GetComponent() override;

    // Required, because GetComponent goes through it to reach the partner's entity.
    Kelvo::Ref<EcsKelvo::GameObjectEntity> entity;

private:
    void OnContentLoaded() override;
};
BOOST_DESCRIBE_STRUCT(DestroyTogetherSerialized, (EcsKelvo::SerializedComponent<DestroyTogetherComp>), (entity))

struct DetachAndFollowParentComp : Ecs::IComponent
{
    Kelvo::Ref<Kelvo::Transform> parentTransform;
    // The offset from the parent just before detaching. ParentSystem applies it anew in each
    // update and does not change it.
    Kelvo::Vec3 localPos;
    Kelvo::Quat localRot;
    // If false, losing the parent only ends the following and the entity stays.
    bool destroyIfParentIsNull = false;
    // Advanced only while the parent is gone, so the delay counts from its loss.
    Core::Timer destroyDelayTimer;
};
// The parent and the local pose are left out, because GetComponent reads them from the transform.
BOOST_DESCRIBE_STRUCT(DetachAndFollowParentComp, (), (destroyIfParentIsNull, destroyDelayTimer))

/// Takes its object out of the tree, so that it can outlive the parent that it follows.
class DetachAndFollowParentSerialized : public EcsKelvo::SerializedComponent<DetachAndFollowParentComp>
{
public:
    DetachAndFollowParentComp GetComponent() override;
};
BOOST_DESCRIBE_STRUCT(DetachAndFollowParentSerialized, (EcsKelvo::SerializedComponent<DetachAndFollowParentComp>), ())

struct AnimatorComp : Ecs::IComponent
{
    void OnContentLoaded(const Kelvo::Object& owner);

    Kelvo::Ref<Kelvo::Animator> animator;
};
BOOST_DESCRIBE_STRUCT(AnimatorComp, (), (animator))
using AnimatorSerialized = EcsKelvo::SerializedComponent<AnimatorComp>;

} // namespace Zorva::Misc
