/*
 * Stacks the active children from the top down and fits its own rectangle's height to them;
 * `UiRect::LayOut` then places them again against that height.
 */
#include "engine/canvas/VerticalLayout.h"

#include "engine/canvas/UiRect.h"

namespace Kelvo {

void VerticalLayout::Stack(UiRect& own) const
{
    float top = 0;
    float bottom = 0;
    for (const Transform* child : GetTransform().Children())
    {
        UiRect* item = child->Owner().Get<UiRect>();
        if (!item || !child->Owner().IsActiveSelf() || item->IsBeingDestroyed())
            continue;

        const float height = item->sizeDelta.y;
        const float x = item->AnchoredPosition().x;
        item->anchorMin.y = item->anchorMax.y = 1;
        // With heights of 40, central pivots and a spacing of 10, the offsets are -20 and -70.
        item->Place({x, -top - height * (1 - item->pivot.y)});
        bottom = top + height;
        top = bottom + spacing;
    }
    // `bottom` leaves out the spacing after the last child.
    own.sizeDelta.y = bottom - own.ParentRect().size.y * (own.anchorMax.y - own.anchorMin.y);
}

} // namespace Kelvo
