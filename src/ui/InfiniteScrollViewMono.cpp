/*
 * Recycles a window of list items: one is made at the end the view nears, and one at the other end
 * is disposed of. Setup fills the content and starts the view at the first item; from then on each
 * frame without a drag tries both ends. The item list and the index map must agree, which is why
 * CreateItem and DestroyItem update both.
 */
#include "ui/InfiniteScrollViewMono.h"

#include "core/Authoring.h"
#include "core/Extensions.h"
#include "core/ReflectionUtils.h"

namespace Zorva::UI {

using Kelvo::Object;

InfiniteScrollViewSettings::InfiniteScrollViewSettings(int firstItemIdx, int numberOfLiveItems, int numberOfItems,
                                                       Direction direction, CreateNewItemDelegate createNewItemDelegate,
                                                       DestroyItemDelegate destroyItemDelegate)
    : firstItemIdx(firstItemIdx),
      numberOfLiveItems(numberOfLiveItems),
      numberOfItems(numberOfItems),
      createNewItemDelegate(std::move(createNewItemDelegate)),
      destroyItemDelegate(std::move(destroyItemDelegate)),
      direction(direction)
{
}

void InfiniteScrollViewMono::Setup(InfiniteScrollViewSettings newSettings)
{
    if (!newSettings.createNewItemDelegate || !newSettings.destroyItemDelegate)
        ThrowNullReference("A delegate of the list");
    verticalLayoutGroup = scrollRect->content->Owner().Require<Kelvo::VerticalLayout>();
    settings = std::move(newSettings);

    // When indices grow upwards, each further item goes on top: from 5 with three live, the list
    // reads 7, 6, 5 downwards.
    for (int i = 0; i < Settings().numberOfLiveItems; ++i)
        CreateItem(Settings().firstItemIdx + i, GrowsUpwards());
    scrollRect->SetVerticalPosition(GrowsUpwards() ? 0 : 1);
}

Object& InfiniteScrollViewMono::CreateItem(int idx, bool addToTop)
{
    Object& item = Settings().createNewItemDelegate(idx);
    // An item still in the list is refused. Extend creates before it destroys, so the delegate
    // cannot hand back the item about to leave.
    if (!itemIdxMap.emplace(item, idx).second)
        throw DuplicateKeyError("\"" + item.Path() + "\" is in the list already");

    Kelvo::Transform& content = scrollRect->content->GetTransform();
    item.GetTransform().SetParent(&content, Kelvo::KeepPose::Local);
    item.GetTransform().SetSiblingIndex(addToTop ? 0 : content.ChildCount());
    items.emplace(addToTop ? items.begin() : items.end(), item);
    return item;
}

int InfiniteScrollViewMono::DestroyItem(Object& item)
{
    const int idx = IndexOf(item);
    std::erase(items, Kelvo::Ref(&item));
    itemIdxMap.erase(item);
    // Comes last, as the delegate may destroy the item that the lines above use as a key.
    Settings().destroyItemDelegate(item, idx);
    return idx;
}

void InfiniteScrollViewMono::OnContentLoaded()
{
    Core::RequireAuthored(scrollRect, "scrollRect");
}

void InfiniteScrollViewMono::OnFrame()
{
    if (settings && !std::any_cast<bool>(Core::ReflectionUtils::ZorGet(*scrollRect, "m_Dragging")))
        VerticalLayoutUpdate();
}

void InfiniteScrollViewMono::VerticalLayoutUpdate()
{
    if (!settings || items.empty())
        return;
    for (const bool atTop : {true, false})
        for (int made = 0; made < Settings().nMaxItemGenerationPerFrame && Extend(atTop); ++made)
            continue;
}

bool InfiniteScrollViewMono::Extend(bool atTop)
{
    const float position = scrollRect->VerticalPosition();
    const bool nearEnd =
        atTop ? position > Settings().infiniteScrollTopThreshold : position < Settings().infiniteScrollBottomThreshold;
    const int outermost = IndexOf(atTop ? items.front() : items.back());
    const float hiddenHeight = HiddenHeight();
    // An outermost index from 2 to numberOfItems - 1 has both neighbours within the list. Content
    // that hardly exceeds the viewport is left alone, as its hidden height is a divisor below.
    if (!nearEnd || outermost < 2 || outermost >= Settings().numberOfItems || hiddenHeight <= Kelvo::Negligible)
        return false;

    CreateItem(atTop == GrowsUpwards() ? outermost + 1 : outermost - 1, atTop);
    // The stack hangs from its top, so it is the top item, coming or going, that shifts all the others.
    const float shift = Core::ZorRectTransform(*items.front()).SizeDelta().y + verticalLayoutGroup->spacing;
    // At the bottom end this removes the very item just measured, so the order matters.
    DestroyItem(atTop ? *items.back() : *items.front());

    const Kelvo::Vec2 velocity = scrollRect->velocity;
    // Cancels the jump of the content: an item 90 high with spacing 10 and 1000 hidden shifts it
    // by 0.1, at the top from 0.8 to 0.7.
    scrollRect->SetVerticalPosition(scrollRect->VerticalPosition() + (atTop ? -shift : shift) / hiddenHeight);
    scrollRect->velocity = velocity;
    return true;
}

int InfiniteScrollViewMono::IndexOf(Kelvo::Ref<Object> item) const
{
    const auto found = itemIdxMap.find(item);
    if (found == itemIdxMap.end())
        throw KeyError("The object is not an item of the list");
    return found->second;
}

float InfiniteScrollViewMono::HiddenHeight() const
{
    return scrollRect->content->LocalRect().size.y - scrollRect->Viewport().LocalRect().size.y;
}

} // namespace Zorva::UI
