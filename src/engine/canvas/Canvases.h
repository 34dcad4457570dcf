#pragma once

#include "engine/EnginePart.h"
#include "engine/canvas/Canvas.h"

namespace Kelvo {

class Painter;
class Registry;

void RegisterCanvasClasses(Registry& registry);

/// The running canvases.
class Canvases : public EnginePart<Canvases>
{
public:
    void Add(Canvas& canvas) { running.push_back(&canvas); }
    void Remove(Canvas& canvas);

    /// Sorts them, and fits each to the screen.
    void LayOut();

    void Draw(Painter& painter);

    /// The foremost object that stops a pointer at this point, if there is one.
    Object* ObjectAt(Vec2 screenPoint) const;

private:
    std::vector<Canvas*> running;
    /// Back to front. Of two with the same order, the one that was enabled later is in front.
    std::vector<Canvas*> sorted;
};

/// False for a child that is switched off, or that has a canvas of its own and so gets a turn of its own.
bool SharesParentsCanvas(const Object& child);

} // namespace Kelvo
