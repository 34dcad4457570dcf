#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Kelvo {

class Object;

/// Told when a transform's world pose changes, also through an ancestor. After a notice it hears nothing more until
/// somebody has read that pose. It must only take note: the tree is being walked.
class TransformWatcher
{
public:
    virtual void OnMoved() = 0;

protected:
    ~TransformWatcher() = default;
};

enum class KeepPose
{
    World,
    Local
};

/// An object's pose and its place in the tree. World scale is the product of the local scales, axis by axis, so a
/// rotated child of an unevenly scaled parent is not sheared.
class Transform final : public Referable
{
public:
    explicit Transform(Object& object) : owner(object) {}

    Object& Owner() const { return owner; }

    const Vec3& LocalPosition() const { return local.position; }
    const Quat& LocalRotation() const { return local.rotation; }
    const Vec3& LocalScale() const { return local.scale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalPose(const Vec3& position, const Quat& rotation);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Scale() const { return World().scale; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    Vec3 ToWorld(const Vec3& localPoint) const;
    /// An axis with zero scale maps to 0.
    Vec3 ToLocal(const Vec3& worldPoint) const;
    Mat4 Matrix() const;

    Transform* Parent() const { return parent; }
    /// Becomes the last child of `newParent`, or a root if that is null. May activate or deactivate the object.
    void SetParent(Transform* newParent, KeepPose keep = KeepPose::World);
    /// True also for the transform itself.
    bool IsUnder(const Transform& ancestor) const;

    /// Reparenting a child changes this list: copy it first.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& Child(int index) const { return *Zorva::At(children, index); }
    /// 0 for a root.
    int SiblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);

    void Watch(TransformWatcher& watcher);
    void Unwatch(TransformWatcher& watcher);

private:
    friend class Stage;

    struct Pose
    {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    const Pose& World() const
    {
        if (stale)
            Refresh();
        return world;
    }

    void Refresh() const;
    void MarkMoved();
    void Link(Transform* newParent);

    Object& owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::vector<TransformWatcher*> watchers;
    /// When set, it is set on all descendants too. It lies among the other fields that every write touches.
    mutable bool stale = false;
    Pose local;
    mutable Pose world;
};

} // namespace Kelvo
