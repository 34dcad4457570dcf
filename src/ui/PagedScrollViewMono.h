#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScrollView.h"

namespace Zorva::UI {

/// Snaps a horizontal scroll view to full-screen pages. It belongs on the scroll view's object, where it hears of
/// drags, and rests until `Setup`.
class PagedScrollViewMono : public Kelvo::Behaviour, public Kelvo::DragListener
{
public:
    void Setup();
    void UpdatePageSizes();

    /// An index beyond either end means that end.
    void SetPage(int pageIdx, bool animate);

    float GetPageNormalizedPos(int pageIdx) const;
    /// 1 at the page, and 0 from a page away.
    float GetNormalizedDistanceToScrollPos(int pageIdx) const;

    void OnDragBegin() override { onDrag = true; }
    void OnDragEnd() override;

    Kelvo::Ref<Kelvo::Canvas> canvas;
    Kelvo::Ref<Kelvo::ScrollView> scrollRect;
    float snapSpeedMultiplier = 5;
    /// In whole scroll ranges a second.
    float snapSpeedMin = 1;
    /// The share of a page that a drag must cover. Smaller value means easier to change page.
    float pageChangeThreshold = 0.1f;
    int currentPageIdx = 0;
    /// From left to right.
    std::vector<Kelvo::Ref<Kelvo::UiRect>> pages;
    bool onDrag = false;
    bool onDragEnd = false;

private:
    void OnContentLoaded() override;
    void OnFrame() override;
    void OnAfterFrame() override { onDragEnd = false; }

    int LastPage() const { return std::max(static_cast<int>(pages.size()) - 1, 0); }
    int PageAfterDrag(float position) const;
    void Snap(float position);

    bool isSetUp = false;
};
BOOST_DESCRIBE_STRUCT(PagedScrollViewMono, (),
                      (canvas, scrollRect, snapSpeedMultiplier, snapSpeedMin, pageChangeThreshold, currentPageIdx,
                       pages))

} // namespace Zorva::UI
