#pragma once

#include "engine/scene/Object.h"

#include <vector>

// For `OnContentLoaded` hooks. The loader adds the file and the object to what these throw.

namespace Zorva::Core {

/// Marks, for an editor, a reference that is filled in from the object's children.
struct GetComponentInChildrenAttribute
{};

/// A `ContentError` if the reference, template or asset was left out.
template <class Reference>
void RequireAuthored(const Reference& reference, std::string_view field)
{
    if (!reference)
        throw ContentError(std::string(field) + " must not be null");
}

/// The list may be empty, but may have no holes.
template <class Reference>
void RequireAuthored(const std::vector<Reference>& references, std::string_view field)
{
    for (const Reference& reference : references)
        RequireAuthored(reference, "an item of " + std::string(field));
}

/// Points a reference that was left out at the first T on or below `owner`, if there is one.
template <class T>
void FillFromChildren(Kelvo::Ref<T>& reference, const Kelvo::Object& owner)
{
    if (!reference)
        reference = owner.GetInChildren<T>(Kelvo::Inactive::Include);
}

} // namespace Zorva::Core
