/*
 * Moves and reparents nodes of a tree, working out world poses only when they are read. Setters
 * write the local pose and mark the node and its subtree stale; world-space setters first convert
 * into the parent's space and then use the local ones. A later read through World() rebuilds the
 * cached pose, asking the parent for its own first. The parent pointer and the parent's child list
 * must change together, which Link sees to.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"

namespace Kelvo {
namespace {

Vec3 Unscaled(const Vec3& vector, const Vec3& scale)
{
    // A scale of {2, 0, 1} turns {4, 5, 6} into {2, 0, 6}: the flattened axis gives 0 instead of
    // infinity or NaN.
    const auto divide = [](float value, float factor) { return std::abs(factor) > 1e-12f ? value / factor : 0; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

} // namespace

void Transform::SetLocalPosition(const Vec3& position)
{
    local.position = position;
    MarkMoved();
}

void Transform::SetLocalRotation(const Quat& rotation)
{
    SetLocalPose(local.position, rotation);
}

void Transform::SetLocalScale(const Vec3& scale)
{
    local.scale = scale;
    MarkMoved();
}

void Transform::SetLocalPose(const Vec3& position, const Quat& rotation)
{
    local.position = position;
    // ToLocal and the world-space setters invert rotations by conjugate, which is the inverse only
    // at unit length.
    local.rotation = glm::normalize(rotation);
    MarkMoved();
}

void Transform::SetPosition(const Vec3& position)
{
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation)
{
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(const Vec3& position, const Quat& rotation)
{
    if (parent)
        SetLocalPose(parent->ToLocal(position), glm::conjugate(parent->Rotation()) * rotation);
    else
        SetLocalPose(position, rotation);
}

Vec3 Transform::ToWorld(const Vec3& localPoint) const
{
    const Pose& pose = World();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vec3 Transform::ToLocal(const Vec3& worldPoint) const
{
    const Pose& pose = World();
    return Unscaled(glm::conjugate(pose.rotation) * (worldPoint - pose.position), pose.scale);
}

Mat4 Transform::Matrix() const
{
    const Pose& pose = World();
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return {Vec4(axes[0] * pose.scale.x, 0), Vec4(axes[1] * pose.scale.y, 0), Vec4(axes[2] * pose.scale.z, 0),
            Vec4(pose.position, 1)};
}

void Transform::SetParent(Transform* newParent, KeepPose keep)
{
    if (newParent == parent)
        return;
    if (newParent && newParent->IsUnder(*this))
        throw Zorva::ArgumentError("\"" + owner.Path() + "\" cannot become its own descendant");

    // Taken by value, since Link and the setters below make the cached pose stale and later reads
    // overwrite it.
    const Pose before = World();
    Link(newParent);
    if (keep == KeepPose::World)
    {
        SetPose(before.position, before.rotation);
        // World scale 6 under a parent of scale 2 becomes local scale 3.
        SetLocalScale(parent ? Unscaled(before.scale, parent->Scale()) : before.scale);
    }
    Stage::Current().RefreshActivity(owner);
}

bool Transform::IsUnder(const Transform& ancestor) const
{
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int Transform::SiblingIndex() const
{
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Transform::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    // Erased first, so the index counts among the remaining siblings: moving A to 1 in {A, B, C}
    // gives {B, A, C}.
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

void Transform::Watch(TransformWatcher& watcher)
{
    // Reading clears the stale flag; otherwise MarkMoved would return early and the watcher would
    // miss the next move.
    World();
    watchers.push_back(&watcher);
}

void Transform::Unwatch(TransformWatcher& watcher)
{
    std::erase(watchers, &watcher);
}

void Transform::Refresh() const
{
    if (parent)
    {
        const Pose& above = parent->World();
        world = {parent->ToWorld(local.position), above.rotation * local.rotation, above.scale * local.scale};
    }
    else
    {
        world = local;
    }
    stale = false;
}

void Transform::MarkMoved()
{
    // A stale node has already told its watchers and marked its subtree, so repeated moves stop
    // here until the next read.
    if (stale)
        return;
    stale = true;
    for (TransformWatcher* watcher : watchers)
        watcher->OnMoved();
    for (Transform* child : children)
        child->MarkMoved();
}

void Transform::Link(Transform* newParent)
{
    if (parent)
        std::erase(parent->children, this);
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    MarkMoved();
}

} // namespace Kelvo
