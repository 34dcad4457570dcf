/*
 * Builds and resolves paths in the object tree, and hands changes of activity, destruction and new
 * behaviours to the `Stage`, which runs the hooks that follow.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Stage.h"

#include <fmt/format.h>

namespace Kelvo {

Object& Object::Create(std::string name, Transform* parent)
{
    Stage& stage = Stage::Current();
    Object& object = stage.CreateOffStage(std::move(name), nullptr);
    stage.Enter(object, parent);
    return object;
}

std::string Object::Path() const
{
    return Parent() ? Parent()->Path() + "/" + name : name;
}

Object* Object::Find(std::string_view path) const
{
    // "../Door" becomes ".." and then `Find("Door")` on the parent. An empty first part means this
    // object, so "Door/" finds the same as "Door". Of several children with one name the first is
    // taken, and the others are not tried if the rest of the path fails there.
    const std::string_view first = path.substr(0, path.find('/'));
    Object* next = nullptr;
    if (first.empty() || first == ".")
    {
        next = &transform.Owner();
    }
    else if (first == "..")
    {
        next = Parent();
    }
    else
    {
        const auto& children = transform.Children();
        const auto child =
            std::ranges::find(children, first, [](Transform* each) -> auto& { return each->Owner().name; });
        next = child == children.end() ? nullptr : &(*child)->Owner();
    }
    return next && first.size() < path.size() ? next->Find(path.substr(first.size() + 1)) : next;
}

void Object::SetActive(bool activate)
{
    activeSelf = activate;
    Stage::Current().RefreshActivity(*this);
}

void Object::Destroy()
{
    Stage::Current().Doom(*this);
}

bool Object::IsBeingDestroyed() const
{
    // `Doom` marks only the object it is given, and the mark reaches descendants later, so the
    // ancestors are asked too.
    return doomed || (Parent() && Parent()->IsBeingDestroyed());
}

Behaviour& Object::Attach(std::unique_ptr<Behaviour> behaviour)
{
    Behaviour& attached = *behaviours.emplace_back(std::move(behaviour));
    // `RefreshState` may run hooks at once, and they need the owner and the order to be set.
    attached.owner = this;
    attached.executionOrder = attached.ExecutionOrder();
    Stage::Current().RefreshState(attached);
    return attached;
}

void Object::ThrowMissing(const std::type_info& type) const
{
    Zorva::ThrowNullReference(fmt::format("The {} of \"{}\"", Zorva::SimpleName(type), Path()));
}

} // namespace Kelvo
