/*
 * Drag callbacks raise flags that the frame update reads: after a drag it picks a page, and while
 * no drag runs it moves the view toward the current page. Scroll positions run from 0 to 1 across
 * the pages, so with fewer than two pages there is nothing to snap.
 */
#include "ui/PagedScrollViewMono.h"

#include "core/Authoring.h"
#include "engine/scene/Time.h"
#include "ui/UIMath.h"

namespace Zorva::UI {

void PagedScrollViewMono::Setup()
{
    UpdatePageSizes();
    isSetUp = true;
}

void PagedScrollViewMono::UpdatePageSizes()
{
    for (const auto& page : pages)
        page->SetSizeDelta(UIMath::CalculateFullScreenPageDeltaSize(*canvas, nullptr));
}

void PagedScrollViewMono::SetPage(int pageIdx, bool animate)
{
    currentPageIdx = std::clamp(pageIdx, 0, LastPage());
    // With animate only the index changes, and the snapping in OnFrame makes the move.
    if (!animate && LastPage() > 0)
        scrollRect->SetHorizontalPosition(GetPageNormalizedPos(currentPageIdx));
}

float PagedScrollViewMono::GetPageNormalizedPos(int pageIdx) const
{
    return LastPage() > 0 ? static_cast<float>(pageIdx) / LastPage() : 0;
}

float PagedScrollViewMono::GetNormalizedDistanceToScrollPos(int pageIdx) const
{
    const float pagesAway = std::abs(pageIdx - scrollRect->HorizontalPosition() * LastPage());
    return 1 - std::min(pagesAway, 1.0f);
}

void PagedScrollViewMono::OnDragEnd()
{
    onDrag = false;
    onDragEnd = true;
}

void PagedScrollViewMono::OnContentLoaded()
{
    Core::RequireAuthored(canvas, "canvas");
    Core::RequireAuthored(scrollRect, "scrollRect");
    Core::RequireAuthored(pages, "pages");
    SetPage(currentPageIdx, true);
}

void PagedScrollViewMono::OnFrame()
{
    if (!isSetUp || LastPage() == 0)
        return;

    const float position = scrollRect->HorizontalPosition();
    if (onDragEnd)
        SetPage(PageAfterDrag(position), true);
    if (!onDrag)
        Snap(position);
}

int PagedScrollViewMono::PageAfterDrag(float position) const
{
    const float inPages = Kelvo::Clamp01(position) * LastPage();
    // Halves round to the even page.
    const int nearest = static_cast<int>(std::lrint(inPages));
    // A short drag can still turn the page: of five pages, going from page 1 to position 0.3 gives
    // 1.2 pages. The nearest is still 1, but 0.2 exceeds a threshold of 0.1, so page 2 is chosen.
    if (nearest != currentPageIdx || std::abs(inPages - nearest) <= pageChangeThreshold)
        return nearest;
    return inPages >= nearest ? nearest + 1 : nearest - 1;
}

void PagedScrollViewMono::Snap(float position)
{
    const float target = GetPageNormalizedPos(currentPageIdx);
    // The view slows down near the page, but the minimum speed lets it arrive.
    const float speed = std::max(snapSpeedMin, std::abs(position - target) * snapSpeedMultiplier);
    scrollRect->SetHorizontalPosition(Kelvo::MoveTowards(position, target, speed * Kelvo::Time::Delta()));
}

} // namespace Zorva::UI
