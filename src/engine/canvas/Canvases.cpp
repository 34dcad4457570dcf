/*
 * Keeps the running canvases in depth order, draws them back to front and searches them front to
 * back for the object under a pointer. Both walks read `sorted`, which `LayOut` rebuilds from
 * `running`; `Draw` calls it itself, while `ObjectAt` relies on an earlier call.
 */
#include "engine/canvas/Canvases.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasDrawing.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/VerticalLayout.h"
#include "engine/content/Registry.h"

namespace Kelvo {
namespace {

bool StopsPointer(const std::unique_ptr<Behaviour>& behaviour)
{
    if (!behaviour->IsRunning())
        return false;
    if (const auto* visual = dynamic_cast<const Visual*>(behaviour.get()))
        return visual->blocksPointer;
    return dynamic_cast<const Button*>(behaviour.get()) || dynamic_cast<const ScrollView*>(behaviour.get());
}

// Children are tried last to first and before the object itself, so a child wins over its parent
// and a later sibling over an earlier one.
Object* ForemostAt(Object& object, Vec2 screenPoint, const Camera* camera)
{
    const UiRect* rect = object.Get<UiRect>();
    const bool inside = rect && rect->Contains(screenPoint, camera);
    // Content that hangs out of a scroll view's rectangle cannot be hit there.
    if (!inside && object.Get<ScrollView>())
        return nullptr;

    const auto& children = object.GetTransform().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (SharesParentsCanvas((*child)->Owner()))
            if (Object* found = ForemostAt((*child)->Owner(), screenPoint, camera))
                return found;
    return inside && std::ranges::any_of(object.Behaviours(), StopsPointer) ? &object : nullptr;
}

// False sorts before true, so a canvas with a camera lies behind those without one: {false, 100}
// comes before {true, -5}.
std::pair<bool, int> Depth(const Canvas* canvas)
{
    return {canvas->ViewCamera() == nullptr, canvas->sortingOrder};
}

} // namespace

void RegisterCanvasClasses(Registry& registry)
{
    registry.Classes<UiRect, Canvas, CanvasScaler, PointerReceiver, CanvasGroup, Image, Label, Button, ScrollView,
                     VerticalLayout>();
}

void Canvases::Remove(Canvas& canvas)
{
    std::erase(running, &canvas);
    // `ObjectAt` may run before the next `LayOut` and would follow the stale pointer.
    std::erase(sorted, &canvas);
}

void Canvases::LayOut()
{
    sorted.clear();
    for (Canvas* canvas : running)
    {
        canvas->LayOut(Inactive::Skip);
        // `upper_bound` inserts after equals: canvases A, B, C with orders 1, 0, 1 end up as B, A,
        // C.
        sorted.insert(std::ranges::upper_bound(sorted, Depth(canvas), {}, Depth), canvas);
    }
}

void Canvases::Draw(Painter& painter)
{
    LayOut();
    for (const Canvas* canvas : sorted)
        DrawCanvas(*canvas, painter);
}

Object* Canvases::ObjectAt(Vec2 screenPoint) const
{
    for (auto canvas = sorted.rbegin(); canvas != sorted.rend(); ++canvas)
    {
        Object& root = (*canvas)->Owner();
        if (const PointerReceiver* receiver = root.Get<PointerReceiver>(); receiver && receiver->IsRunning())
            if (Object* found = ForemostAt(root, screenPoint, (*canvas)->ViewCamera()))
                return found;
    }
    return nullptr;
}

bool SharesParentsCanvas(const Object& child)
{
    return child.IsActiveSelf() && !child.Get<Canvas>();
}

} // namespace Kelvo
