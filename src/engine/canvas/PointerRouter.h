#pragma once

#include "engine/EnginePart.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollView.h"
#include "engine/device/Input.h"

namespace Kelvo {

/// Turns the mouse and the touches into presses, clicks and drags on the canvases.
class PointerRouter : public EnginePart<PointerRouter>
{
public:
    /// Stands for the mouse among the ids of touches.
    static constexpr int MouseId = -1;

    void Route();

    /// A touch still counts in the frame in which it ends.
    bool IsOverUi(int pointerId) const;

private:
    struct Pointer
    {
        int id = MouseId;
        Vec2 position;
        Vec2 pressedAt;
        bool overUi = false;
        bool dragging = false;
        /// What it went down on.
        Ref<Button> button;
        Ref<ScrollView> scrollView;
    };

    Pointer& PointerWith(int id);
    void Route(Pointer& pointer, Vec2 position, TouchPhase phase);
    static void Press(Pointer& pointer, const Object* target);
    static void Drag(Pointer& pointer, Vec2 previous);
    static void LetGo(Pointer& pointer);

    /// One for each id that has been seen.
    std::vector<Pointer> pointers;
};

} // namespace Kelvo
