/*
 * Copies a tree of objects in two passes. The first creates the objects with their transforms and
 * behaviours, and notes which original each copy stands for. The second copies the behaviours'
 * fields, with these pairs at hand to turn references within the tree into references to the
 * copies. `Instantiate` then brings the finished copy on stage.
 */
#include "engine/content/Registry.h"
#include "engine/content/Template.h"
#include "engine/scene/Stage.h"

namespace Kelvo {
namespace {

class Cloner
{
public:
    /// The copy is left off stage.
    Object& Clone(const Object& original)
    {
        Object& copy = CopyTree(original, nullptr);
        // `CopyOf` does a binary search, so the pairs must be sorted by original. Fields wait
        // until the whole tree exists, because a behaviour may refer to an object that is copied
        // after it.
        std::ranges::sort(copies, {}, &Copies::value_type::first);
        for (const auto& [type, from, to] : behaviours)
            type->copy(*from, *to, copies);
        return copy;
    }

private:
    struct BehaviourCopy
    {
        const BehaviourClass* type;
        const Behaviour* from;
        Behaviour* to;
    };

    Object& CopyTree(const Object& original, Object* parent)
    {
        Object& copy = Stage::Current().CreateOffStage(original.Name(), parent);
        const Transform& pose = original.GetTransform();
        copy.GetTransform().SetLocalPose(pose.LocalPosition(), pose.LocalRotation());
        copy.GetTransform().SetLocalScale(pose.LocalScale());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActiveSelf());
        copies.emplace_back(&original, &copy);
        // A reference may mean the transform rather than the object, so each has a pair of its
        // own.
        copies.emplace_back(&pose, &copy.GetTransform());

        for (const auto& behaviour : original.Behaviours())
            CopyBehaviour(*behaviour, copy);
        for (const Transform* child : pose.Children())
            CopyTree(child->Owner(), &copy);
        return copy;
    }

    void CopyBehaviour(const Behaviour& original, Object& owner)
    {
        const BehaviourClass& type = Registry::Current().ClassOf(original);
        Behaviour& copy = owner.Attach(type.create());
        copy.SetEnabled(original.IsEnabled());
        copies.emplace_back(&original, &copy);
        behaviours.push_back({&type, &original, &copy});
    }

    Copies copies;
    std::vector<BehaviourCopy> behaviours;
};

} // namespace

// An original outside the copied tree has no pair and is returned as it is, so the copy shares
// that reference.
Referable* Detail::CopyOf(Referable* original, const Copies& copies)
{
    const auto found = std::ranges::lower_bound(copies, original, {}, &Copies::value_type::first);
    return found != copies.end() && found->first == original ? found->second : original;
}

Object& Instantiate(const Object& original, Transform* parent)
{
    Object& copy = Cloner().Clone(original);
    Stage::Current().Enter(copy, parent);
    return copy;
}

Object& Instantiate(const Object& original, const Vec3& position, const Quat& rotation)
{
    Object& copy = Cloner().Clone(original);
    // Replaces the position and rotation taken from the original, but not its scale, before the
    // copy enters the stage.
    copy.GetTransform().SetLocalPose(position, rotation);
    Stage::Current().Enter(copy, nullptr);
    return copy;
}

Object& Instantiate(const Template& original, Transform* parent)
{
    return Instantiate(original.Root(), parent);
}

Object& Instantiate(const Template& original, const Vec3& position, const Quat& rotation)
{
    return Instantiate(original.Root(), position, rotation);
}

} // namespace Kelvo
