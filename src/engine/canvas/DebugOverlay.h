#pragma once

#include "engine/EnginePart.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace Kelvo {

class Painter;

/// Base of the behaviours that write on the `DebugOverlay`.
class OverlayBehaviour : public Behaviour
{
private:
    friend class DebugOverlay;

    /// Once a frame, after the after-frame hooks, with or without a window. It starts with the identity matrix and
    /// the whole screen as its area.
    virtual void OnOverlay() = 0;

    void OnEnable() final;
    void OnDisable() final;
};

/// Rows of text and buttons over everything else, stated anew every frame. Unlike the rest of the engine it measures
/// from the top left, downwards.
class DebugOverlay : public EnginePart<DebugOverlay>
{
public:
    /// From the start of one row to that of the next.
    static constexpr float RowHeight = 36;

    /// Turns its units into pixels. It may scale and shift, but not turn.
    static const Mat4& Matrix() { return Current().matrix; }
    static void SetMatrix(const Mat4& matrix) { Current().matrix = matrix; }

    /// Rows fill `area` from the top, until the matching `EndArea`.
    static void BeginArea(const Rect& area) { Current().areas.push_back(area); }
    /// An `InvalidOperationError` if none was begun.
    static void EndArea();
    /// The part of the innermost area that no row has taken yet.
    static Rect FreeArea();

    static void Label(std::string_view text) { Current().AddRow(text, false); }
    /// True in the frame in which it is clicked.
    static bool Button(std::string_view text);

    /// These two go by the rows of the latest pass, and take ordinary screen points.
    bool HasButtonAt(Vec2 screenPoint) const;
    void Click(Vec2 pressedAt, Vec2 releasedAt) { click = {pressedAt, releasedAt}; }

    void RunPass();
    void Draw(Painter& painter) const;

private:
    friend class OverlayBehaviour;

    struct Row
    {
        Rect pixels;
        std::string text;
        bool isButton = false;
    };

    const Row& AddRow(std::string_view text, bool isButton);

    std::vector<Ref<OverlayBehaviour>> writers;
    /// A copy of `writers`, which a pass may change.
    std::vector<Ref<OverlayBehaviour>> due;
    Mat4 matrix{1};
    std::vector<Rect> areas;
    /// Those beyond `rowCount` are kept for the memory of their text.
    std::vector<Row> rows;
    std::size_t rowCount = 0;
    std::optional<std::pair<Vec2, Vec2>> click;
};

} // namespace Kelvo
