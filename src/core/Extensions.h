#pragma once

#include "base/Errors.h"
#include "engine/math/Color.h"

namespace Kelvo {
class Object;
class UiRect;
} // namespace Kelvo

namespace Zorva::Core {

constexpr Kelvo::Color ZorChangeAlpha(Kelvo::Color c, float newAlpha)
{
    c.a = newAlpha;
    return c;
}

/// A `CastError` if the object has only a plain transform.
Kelvo::UiRect& ZorRectTransform(const Kelvo::Object& go);

/// An `IndexError` if the list is empty.
template <class List>
decltype(auto) ZorLast(List& list)
{
    return At(list, std::ssize(list) - 1);
}

} // namespace Zorva::Core
