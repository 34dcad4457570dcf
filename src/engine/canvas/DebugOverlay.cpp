/*
 * Collects rows of text and buttons from the enabled writers in `RunPass` and paints them later in
 * `Draw`. A click is answered one step behind: `Click` stores it, judged by the rows of the last
 * pass, and the next pass hands it to the `Button` call whose row holds it.
 */
#include "engine/canvas/DebugOverlay.h"

#include "engine/device/Screen.h"
#include "engine/render/Painter.h"
#include "engine/scene/Stage.h"

#include <span>

namespace Kelvo {
namespace {

constexpr float RowMargin = 2;
constexpr Color ButtonColor{0.1f, 0.1f, 0.1f, 0.8f};
constexpr Color OutlineColor{0, 0, 0, 1};

// As shares of a row's height.
constexpr float FontSize = 0.55f;
constexpr float OutlineWidth = 0.05f;
constexpr float CornerRadius = 0.2f;

} // namespace

void OverlayBehaviour::OnEnable()
{
    DebugOverlay::Current().writers.emplace_back(this);
}

void OverlayBehaviour::OnDisable()
{
    std::erase(DebugOverlay::Current().writers, Ref(*this));
}

void DebugOverlay::EndArea()
{
    // The lowest area is the screen that `RunPass` put there, which a writer must not take away.
    if (Current().areas.size() < 2)
        throw Zorva::InvalidOperationError("No area of the overlay has been begun");
    Current().areas.pop_back();
}

Rect DebugOverlay::FreeArea()
{
    if (Current().areas.empty())
        throw Zorva::InvalidOperationError("The overlay can only be written on during its pass");
    return Current().areas.back();
}

bool DebugOverlay::Button(std::string_view text)
{
    const Rect pixels = Current().AddRow(text, true).pixels;
    auto& click = Current().click;
    // Press and release must both lie on this row. The click is then used up, so a later button
    // that overlaps it does not fire too.
    const bool clicked = click && pixels.Contains(click->first) && pixels.Contains(click->second);
    if (clicked)
        click.reset();
    return clicked;
}

const DebugOverlay::Row& DebugOverlay::AddRow(std::string_view text, bool isButton)
{
    const Rect free = FreeArea();
    areas.back() = {free.min + Vec2(0, RowHeight), free.size - Vec2(0, RowHeight)};

    // With w = 1 the matrix shifts and scales the corner; with w = 0 it only scales the size.
    const Vec2 topLeft = matrix * Vec4(free.min + RowMargin, 0, 1);
    const Vec2 size = matrix * Vec4(Vec2(free.size.x, RowHeight) - 2 * RowMargin, 0, 0);
    rows.resize(std::max(rows.size(), rowCount + 1));
    Row& row = rows[rowCount++];
    // Flips to a lower left corner measured upwards: 720 pixels high, top 2 and height 32 give
    // 686.
    row.pixels = {{topLeft.x, static_cast<float>(Screen::Size().y) - topLeft.y - size.y}, size};
    row.text = text;
    row.isButton = isButton;
    return row;
}

bool DebugOverlay::HasButtonAt(Vec2 screenPoint) const
{
    return std::ranges::any_of(std::span(rows).first(rowCount),
                               [&](const Row& row) { return row.isButton && row.pixels.Contains(screenPoint); });
}

void DebugOverlay::RunPass()
{
    rowCount = 0;
    // A writer enabled during the pass first writes in the next one. One disabled during it is
    // still in the copy, hence the `IsRunning` check below.
    due = writers;
    for (const Ref<OverlayBehaviour>& writer : due)
    {
        matrix = Mat4(1);
        // Starting afresh keeps an area left open by one writer from reaching the next.
        areas.assign(1, {{}, Screen::Size()});
        if (writer->IsRunning())
            Guarded(*writer, [&] { writer->OnOverlay(); });
    }
    // With no area left, writing outside a pass throws. A click that no button took is dropped
    // rather than kept for a later frame.
    areas.clear();
    click.reset();
}

void DebugOverlay::Draw(Painter& painter) const
{
    for (const Row& row : std::span(rows).first(rowCount))
    {
        // Sizes follow the row's pixels and so the matrix: 32 pixels give letters of 17.6 and an
        // outline of 1.6.
        const float height = row.pixels.size.y;
        const Vec2 alignment(row.isButton ? 0.5f : 0, 0.5f);
        if (row.isButton)
            painter.Draw({}, Panel{.rect = row.pixels, .topColor = ButtonColor, .cornerRadius = CornerRadius * height});
        else
            painter.Draw(
                {}, Lettering{row.pixels, row.text, OutlineColor, FontSize * height, alignment, OutlineWidth * height});
        painter.Draw({}, Lettering{row.pixels, row.text, Color{}, FontSize * height, alignment});
    }
}

} // namespace Kelvo
