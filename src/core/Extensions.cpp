/*
 * Looks up an object's rectangle and, if there is none, throws with the object's path instead of
 * returning null.
 */
#include "core/Extensions.h"

#include "engine/canvas/UiRect.h"
#include "engine/scene/Object.h"

namespace Zorva::Core {

Kelvo::UiRect& ZorRectTransform(const Kelvo::Object& go)
{
    Kelvo::UiRect* rect = go.Get<Kelvo::UiRect>();
    if (!rect)
        throw CastError("\"" + go.Path() + "\" has no rectangle");
    return *rect;
}

} // namespace Zorva::Core
