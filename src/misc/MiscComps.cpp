/*
 * Completes authored components with what must be looked up: a partner's entity, a former parent
 * or an animator among the children.
 */
#include "misc/MiscComps.h"

#include "core/Authoring.h"

namespace Zorva::Misc {

DestroyTogetherComp DestroyTogetherSerialized::GetComponent()
{
    component.entity = entity->entity;
    return component;
}

void DestroyTogetherSerialized::OnContentLoaded()
{
    Core::RequireAuthored(entity, "entity");
}

DetachAndFollowParentComp DetachAndFollowParentSerialized::GetComponent()
{
    Kelvo::Transform& transform = GetTransform();
    // Parent and local pose have to be read before SetParent(nullptr) cuts the link that they
    // describe.
    component.parentTransform = transform.Parent();
    component.localPos = transform.LocalPosition();
    component.localRot = transform.LocalRotation();
    transform.SetParent(nullptr);
    return component;
}

void AnimatorComp::OnContentLoaded(const Kelvo::Object& owner)
{
    Core::FillFromChildren(animator, owner);
}

} // namespace Zorva::Misc
